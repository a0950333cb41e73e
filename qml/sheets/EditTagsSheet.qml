import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A song's own labels: every offered label as a chip, and a field for a new one. The state
// follows the tags controller; this lays it out.
SheetShell {
    id: root
    objectName: "editTagsSheet"

    readonly property var tags: SheetStack.propertiesOf(sheetId).tags || null
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    function addTyped() {
        if (root.tags) root.tags.add(field.text)
        field.text = ""
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            SectionLabel {
                id: heading
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("sheetEditDetails"))
            }
            GhostButton {
                objectName: "editTagsDone"
                label: (KitTexts.revision, KitTexts.text("tfDone"))
                onTapped: SheetStack.close(root.sheetId, true)
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.tags ? root.tags.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
        }
        Text {
            Layout.fillWidth: true
            text: root.tags ? root.tags.artist : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: root.paint.secondary
        }

        SectionLabel {
            Layout.fillWidth: true
            Layout.topMargin: 18
            text: (KitTexts.revision, KitTexts.text("bkCustomTags"))
        }
        Flow {
            objectName: "editTagsChips"
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Repeater {
                model: root.tags ? root.tags.chips : []
                delegate: PyloChip {
                    required property var modelData
                    label: modelData.label
                    selected: modelData.selected
                    announceSelected: true
                    onTapped: root.tags.toggle(modelData.label)
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 18
            text: (KitTexts.revision, KitTexts.text("etYourOwnTag"))
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: root.paint.secondary
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10
            PyloTextField {
                id: field
                objectName: "editTagsField"
                Layout.fillWidth: true
                placeholderText: (KitTexts.revision, KitTexts.text("etTagHint"))
                onAccepted: root.addTyped()
            }
            AccentButton {
                objectName: "editTagsAdd"
                label: (KitTexts.revision, KitTexts.text("commonAdd"))
                onTapped: root.addTyped()
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("sheetCustomTagsAvailable"))
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.tertiary
        }
    }
}
