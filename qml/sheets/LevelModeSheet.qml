import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// How loudness levelling levels: each song, or whole albums. The first choice closes the
// sheet, then it is applied.
SheetShell {
    id: root
    objectName: "levelModeSheet"

    property SettingsScreenState settings
    readonly property var paint: PyloThemeScope.colours

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("setNormaliseBy"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.settings ? root.settings.levelModes : []
            SheetOption {
                id: option
                required property var modelData
                objectName: "levelMode." + modelData.mode
                Layout.fillWidth: true
                label: modelData.label
                detail: modelData.detail
                detailLines: 4
                exclusive: true
                selected: modelData.selected
                trailing: Component {
                    Rectangle {
                        width: 19
                        height: 19
                        radius: 9.5
                        color: "transparent"
                        border.width: 2
                        border.color: option.modelData.selected ? PyloContext.accentGlyph : root.paint.tertiary
                        opacity: option.modelData.selected ? 1 : 0.3
                        Rectangle {
                            anchors.centerIn: parent
                            visible: option.modelData.selected
                            width: 8
                            height: 8
                            radius: 4
                            color: PyloContext.accentGlyph
                        }
                    }
                }
                onPicked: {
                    const mode = modelData.mode
                    const settings = root.settings
                    SheetStack.close(root.sheetId, undefined)
                    settings.chooseLevelMode(mode)
                }
            }
        }
    }
}
