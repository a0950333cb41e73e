import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The save sheet: keep the loop in Pylo under a name, save it as an audio file, or load or
// delete a saved beat.
SheetShell {
    id: root
    objectName: "beatSaveSheet"

    property BeatsScreenState beats
    readonly property var paint: PyloThemeScope.colours
    heightFactor: 0.9

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("btSaveBeat"))
            textFormat: Text.PlainText
            font: PyloType.headline
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: root.beats ? root.beats.saveSummary : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13 * PyloKit.textScale
            color: root.paint.secondary
        }
        SheetOption {
            objectName: "beatKeep"
            Layout.fillWidth: true
            label: (KitTexts.revision, KitTexts.text("cmnKeepItInPylo"))
            enabled: root.beats !== null && !root.beats.patternEmpty
            onPicked: {
                SheetStack.closeChain(root.sheetId)
                root.beats.keep()
            }
        }
        SheetOption {
            objectName: "beatSaveAudio"
            Layout.fillWidth: true
            label: (KitTexts.revision, KitTexts.text("btSaveAudio"))
            enabled: root.beats !== null && !root.beats.patternEmpty
            onPicked: {
                SheetStack.close(root.sheetId, true)
                root.beats.exportAudio()
            }
        }
        SectionLabel {
            Layout.leftMargin: 24
            Layout.topMargin: 16
            visible: saved.count > 0
            text: (KitTexts.revision, KitTexts.text("btSavedBeats"))
        }
        Repeater {
            id: saved
            model: root.beats ? root.beats.savedBeats : []
            RowLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 16
                SheetOption {
                    Layout.fillWidth: true
                    label: modelData.name
                    detail: modelData.bpmText
                    onPicked: {
                        root.beats.loadBeat(index)
                        SheetStack.close(root.sheetId, true)
                    }
                }
                CircleIconButton {
                    objectName: "beatDelete" + index
                    size: 28
                    iconSize: 14
                    icon: "glyphs/close.svg"
                    label: (KitTexts.revision, KitTexts.text("commonDelete"))
                    onTapped: root.beats.deleteBeat(index)
                }
            }
        }
        Item {
            visible: saved.count === 0
            implicitHeight: 16
        }
    }
}
