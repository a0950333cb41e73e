import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A private note on a song.
SheetShell {
    id: root
    objectName: "noteSheet"

    property string trackId

    readonly property NoteSheetState note: sheetView.note
    readonly property var paint: PyloThemeScope.colours

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        NoteSheetView {
            id: sheetView
            trackId: root.trackId
        }

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("nsNote"))
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: root.note ? root.note.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13
            color: root.paint.secondary
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 14
            readonly property real line: field.font.pixelSize * 1.4
            implicitHeight: Math.min(Math.max(field.contentHeight, 3 * line), 5 * line) + 20
            radius: PyloRadius.control
            color: root.paint.fill8
            Flickable {
                id: fieldScroll
                anchors { fill: parent; margins: 10 }
                contentHeight: field.contentHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                TextEdit {
                    id: field
                    objectName: "noteField"
                    width: fieldScroll.width
                    text: root.note ? root.note.initialNote : ""
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font.pixelSize: 14
                    color: root.paint.text
                    focus: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: hint.text
                    onCursorRectangleChanged: {
                        if (cursorRectangle.y + cursorRectangle.height > fieldScroll.contentY + fieldScroll.height)
                            fieldScroll.contentY = cursorRectangle.y + cursorRectangle.height - fieldScroll.height
                        else if (cursorRectangle.y < fieldScroll.contentY)
                            fieldScroll.contentY = cursorRectangle.y
                    }
                    Text {
                        id: hint
                        visible: field.text === ""
                        width: parent.width
                        text: (KitTexts.revision, KitTexts.text("nsHint"))
                        wrapMode: Text.Wrap
                        font: field.font
                        color: root.paint.tertiary
                    }
                }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: (KitTexts.revision, KitTexts.text("nsStaysHere"))
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.tertiary
        }

        ButtonPair {
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.bottomMargin: 8
            labels: [cancel.label, save.label]
            GhostButton {
                id: cancel
                objectName: "noteCancel"
                expand: true
                label: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
                onTapped: SheetStack.dismiss(root.sheetId)
            }
            AccentButton {
                id: save
                objectName: "noteSave"
                expand: true
                label: (KitTexts.revision, KitTexts.text("commonSave"))
                onTapped: {
                    if (root.note) root.note.save(field.text)
                    SheetStack.close(root.sheetId, true)
                }
            }
        }
    }
}
