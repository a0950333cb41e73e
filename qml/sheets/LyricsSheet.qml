import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// The lyrics panel in a sheet, opened from the now-playing actions.
SheetShell {
    id: root
    objectName: "lyricsSheet"

    heightFactor: 0.7
    scrollable: false

    LyricsPanel {
        width: parent.width
        height: Window.window ? Window.window.height * 0.7 - 48 : 480
        inSheet: true
    }
}
