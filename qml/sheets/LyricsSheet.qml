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
        height: root.cap - 56
        inSheet: true
    }
}
