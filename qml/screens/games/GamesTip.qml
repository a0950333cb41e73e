import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The home screen's one-time invitation to name that tune; it takes no space once gone.
Item {
    id: root
    objectName: "gamesTip"

    readonly property var paint: PyloThemeScope.colours

    visible: tip.shown
    implicitHeight: visible ? box.height + 16 + 8 : 0

    GamesTipView { id: tip }

    Rectangle {
        id: box
        x: 24
        y: 16
        width: root.width - 48
        height: column.implicitHeight + 4 + 16
        radius: PyloRadius.tile
        color: root.paint.fill6

        ColumnLayout {
            id: column
            x: 16
            y: 4
            width: box.width - 16 - 4
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 3
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("gmTipTitle"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: root.paint.headingFamily
                        font.pixelSize: 15 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: root.paint.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("gmTipBody"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeight: 1.4
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                CircleIconButton {
                    objectName: "gamesTipClose"
                    Layout.alignment: Qt.AlignTop
                    icon: "glyphs/close.svg"
                    iconSize: 16
                    circleFill: "transparent"
                    label: (KitTexts.revision, KitTexts.text("gmTipClose"))
                    onTapped: tip.close()
                }
            }
            AccentButton {
                objectName: "gamesTipPlay"
                Layout.topMargin: 12
                Layout.rightMargin: 12
                label: (KitTexts.revision, KitTexts.text("gmPlayToday"))
                onTapped: tip.play()
            }
        }
    }
}
