import QtQuick
import Pylo.Ui

// The placeholder of a rail: five tiles with their caption lines, cut off where the width
// ends. Set `height` to the rail's height.
Item {
    id: root

    property real tile: 118
    property bool circles: false

    width: parent ? parent.width : 0
    clip: true

    Row {
        x: 24
        spacing: 14

        Repeater {
            model: 5

            Column {
                width: root.tile

                SkeletonBox {
                    width: root.tile
                    height: root.tile
                    radius: PyloRadius.tile
                    circle: root.circles
                }
                Item { width: 1; height: 8 }
                SkeletonBox {
                    x: root.circles ? (root.tile - width) / 2 : 0
                    width: 0.8 * root.tile
                    height: 10
                }
                Item { width: 1; height: 5; visible: !root.circles }
                SkeletonBox {
                    visible: !root.circles
                    width: 0.5 * root.tile
                    height: 9
                }
            }
        }
    }
}
