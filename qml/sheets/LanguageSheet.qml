import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The languages of the interface. The sheet stays open: every text switches at once, and the
// chosen row is marked again.
SheetShell {
    id: root
    objectName: "languageSheet"

    property SettingsScreenState settings
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("settingsLanguage"))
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
            model: root.settings ? root.settings.languages : []
            SheetOption {
                required property var modelData
                objectName: "language." + (modelData.code === "" ? "system" : modelData.code)
                Layout.fillWidth: true
                label: modelData.name
                selected: modelData.selected
                exclusive: true
                trailing: modelData.selected ? check : null
                onPicked: root.settings.chooseLanguage(modelData.code)
            }
        }
    }

    Component { id: check; SheetCheck {} }
}
