import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One theme of the themes page: its dark and light halves, its name, "In use", and for an own
// theme the button of its menu.
Pressable {
    id: root

    property var theme: ({})
    readonly property var paint: PyloThemeScope.colours
    signal menuAsked()

    pressedScale: 0.985
    semanticLabel: theme.title || ""
    implicitHeight: 60
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: !!theme.inUse
    Accessible.description: theme.inUse ? (KitTexts.revision, KitTexts.text("thmInUse")) : ""

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: root.theme.own ? 8 : 24 }
        spacing: 14

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 28
            Accessible.ignored: true
            Row {
                anchors.fill: parent
                Repeater {
                    model: [[root.theme.darkPage, root.theme.darkDot], [root.theme.lightPage, root.theme.lightDot]]
                    Rectangle {
                        required property var modelData
                        width: 20
                        height: 28
                        color: modelData[0] || "transparent"
                        Rectangle {
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            color: modelData[1] || "transparent"
                        }
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: PyloRadius.chip
                border.width: 1
                border.color: root.paint.hairline
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.theme.title || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.Medium
                font.family: root.paint.headingFamily
                color: root.paint.text
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                visible: !!root.theme.inUse
                text: (KitTexts.revision, KitTexts.text("thmInUse"))
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                color: PyloContext.accentText
                Accessible.ignored: true
            }
        }
        CircleIconButton {
            objectName: "themeMenu." + (root.theme.id || "")
            visible: !!root.theme.own
            icon: "glyphs/more.svg"
            circleFill: "transparent"
            label: root.theme.menuLabel || ""
            tooltip: label
            onTapped: root.menuAsked()
        }
    }
}
