import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// The lyrics panel in a sheet, opened from the now-playing actions.
SheetShell {
    id: root
    objectName: "lyricsSheet"

    property QtObject nav
    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})

    heightFactor: 0.7
    scrollable: false

    LyricsPanel {
        width: parent.width
        height: root.cap - 56
        inSheet: true
        // The song it was opened for.
        trackId: root.props.trackId || ""
        nav: root.nav
        // The editor is a page: the sheet makes way for it.
        onEditorOpening: SheetStack.dismiss(root.sheetId)
    }
}
