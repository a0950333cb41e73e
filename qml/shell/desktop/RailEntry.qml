import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// One item of the side rail: a row of icon and label on a wide rail, the icon in a pill over
// a small label on a narrow one.
Pressable {
    id: entry
    objectName: "railEntry"

    property var item: ({})
    property bool expanded: false
    readonly property bool selected: !!item.selected
    readonly property color ink: selected ? PyloContext.accentText : PyloThemeScope.colours.tertiary
    readonly property color highlight: selected ? PyloThemeScope.colours.fill10 : "transparent"

    signal chosen()

    implicitHeight: expanded ? 44 : 60
    pressedScale: 0.96
    semanticLabel: item.label || ""
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected
    Accessible.description: item.hint || ""
    onTapped: entry.chosen()

    Item {
        width: entry.width
        height: entry.height

        Rectangle {
            visible: entry.expanded
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            radius: PyloRadius.control
            color: entry.highlight
        }

        Row {
            visible: entry.expanded
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14

            BundledSvgView {
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                asset: "glyphs/desktop/" + (entry.item.icon || "more") + ".svg"
                tint: entry.ink
                Accessible.ignored: true
            }
            Text {
                width: parent.width - 36
                anchors.verticalCenter: parent.verticalCenter
                text: entry.item.label || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: entry.ink
                font.pixelSize: 14
                font.weight: entry.selected ? Font.Bold : Font.Medium
                Accessible.ignored: true
            }
        }

        Column {
            visible: !entry.expanded
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52
                height: 30
                radius: height / 2
                color: entry.highlight

                BundledSvgView {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    asset: "glyphs/desktop/" + (entry.item.icon || "more") + ".svg"
                    tint: entry.ink
                    Accessible.ignored: true
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: entry.item.label || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: entry.ink
                font.pixelSize: 11
                font.weight: entry.selected ? Font.Bold : Font.Medium
                Accessible.ignored: true
            }
        }
    }

    ToolTip {
        id: tip
        visible: entry.hovered && !!entry.item.tooltip
        delay: 600
        text: KitWords.withShortcut(entry.item.label || "", entry.item.shortcutKey || "")
    }
    Binding { target: tip.contentItem; property: "Accessible.ignored"; value: true }
}
