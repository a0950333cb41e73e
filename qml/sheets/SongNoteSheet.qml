import QtQuick
import Pylo
import Pylo.Ui

// The note sheet opened from a song's menus: the song comes with the sheet's properties,
// which exist only once the sheet has its id.
Item {
    id: root
    objectName: "songNoteSheet"

    property int sheetId: 0
    property bool dialogForm: true
    property bool enableDrag: false
    property real keyboardInset: 0
    property real safeBottom: 0

    implicitHeight: body.item ? body.item.implicitHeight : 0

    Loader {
        id: body
        anchors.fill: parent
        active: root.sheetId > 0
        focus: true
        sourceComponent: NoteSheet {
            trackId: SheetStack.propertiesOf(root.sheetId).trackId || ""
            sheetId: root.sheetId
            dialogForm: root.dialogForm
            enableDrag: root.enableDrag
            keyboardInset: root.keyboardInset
            safeBottom: root.safeBottom
        }
    }
}
