import QtQuick

// The placeholder of a list: `count` rows of a square and two lines of alternating lengths.
Column {
    id: root

    property int count: 6

    width: parent ? parent.width : 0

    Repeater {
        model: root.count

        Item {
            id: row
            required property int index
            readonly property real rest: width - 24 - 24 - 44 - 12
            readonly property bool even: index % 2 === 0

            width: root.width
            height: 8 + 44 + 8

            SkeletonBox {
                x: 24
                y: 8
                width: 44
                height: 44
            }
            Column {
                x: 24 + 44 + 12
                anchors.verticalCenter: parent.verticalCenter
                width: row.rest
                spacing: 7

                SkeletonBox {
                    width: (row.even ? 0.7 : 0.55) * row.rest
                    height: 12
                }
                SkeletonBox {
                    width: (row.even ? 0.4 : 0.5) * row.rest
                    height: 10
                }
            }
        }
    }
}
