import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The floating bar of a selection: the count with select all (or none) and done, a divider,
// and one equal-width button per action of the owner. `bar` is the owner's SelectionBarState.
Rectangle {
    id: root
    objectName: "selectionBar"

    property SelectionBarState bar
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: column.implicitHeight
    color: paint.surfaceHigh
    radius: PyloRadius.card

    Binding { target: root.bar; property: "width"; value: root.width; when: root.bar !== null }
    Binding { target: root.bar; property: "textScale"; value: PyloKit.textScale; when: root.bar !== null }

    PyloShadow {
        anchors.fill: parent
        radius: root.radius
    }

    component Link: ToolbarLink {
        id: link
        property string text
        property bool emphasised: false
        semanticLabel: text
        Text {
            leftPadding: 8
            rightPadding: 8
            text: link.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: 12 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: link.emphasised ? PyloContext.accentText : root.paint.secondary
        }
    }

    Column {
        id: column
        width: root.width

        Item {
            id: top
            objectName: "selectionTop"
            width: parent.width
            height: root.bar ? root.bar.topHeight : 46

            Text {
                id: countText
                objectName: "selectionCount"
                anchors.left: parent.left
                anchors.leftMargin: 16
                y: root.bar && root.bar.stacked ? 8 : (top.height - 2 - height) / 2 + 2
                width: root.bar && root.bar.stacked ? top.width - 24 : Math.max(0, top.width - 24 - links.width - 6)
                text: root.bar ? root.bar.countText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: root.bar && root.bar.stacked ? 100 : 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 14 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.paint.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Grid {
                id: links
                columns: root.bar && root.bar.buttonRows > 1 ? 1 : 2
                columnSpacing: 6
                horizontalItemAlignment: Grid.AlignRight
                anchors.right: parent.right
                anchors.rightMargin: 8
                y: root.bar && root.bar.stacked ? countText.y + countText.height : (top.height - 2 - height) / 2 + 2

                Link {
                    objectName: "selectionSelectAll"
                    visible: root.bar !== null && root.bar.selectAllShown
                    text: root.bar ? root.bar.selectAllText : ""
                    emphasised: true
                    onTapped: root.bar.toggleAll()
                }
                Link {
                    objectName: "selectionDone"
                    text: root.bar ? root.bar.doneText : ""
                    onTapped: root.bar.done()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: root.paint.hairline
        }

        RowLayout {
            id: actions
            x: 8
            width: parent.width - 16
            spacing: 0

            Repeater {
                model: root.bar ? root.bar.actions : []
                Pressable {
                    id: action
                    required property var modelData
                    required property int index
                    objectName: "selectionAction" + index
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    Layout.preferredWidth: 1
                    implicitHeight: actionColumn.implicitHeight + 16
                    pressedScale: 0.92
                    radius: PyloRadius.thumb
                    semanticLabel: modelData.menuLabel
                    onTapped: root.bar.runAction(index)

                    Column {
                        id: actionColumn
                        y: 8
                        width: action.width
                        spacing: 4
                        BundledSvgView {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 20
                            height: 20
                            asset: action.modelData.icon
                            tint: action.modelData.danger ? root.paint.dangerText : root.paint.ops.dim(0.75)
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: action.modelData.label
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.pixelSize: 11 * PyloKit.textScale
                            font.weight: Font.DemiBold
                            color: action.modelData.danger ? root.paint.dangerText : root.paint.secondary
                        }
                    }
                }
            }
        }
    }
}
