import QtQuick
import Pylo
import Pylo.Ui

// The sort choice of songs, albums or artists as a sheet.
SheetShell {
    id: root
    objectName: "sortSheet"

    // "songs", "albums" or "artists"; a songs sheet works on the named view ("library", "search", "picker").
    property string kind: "songs"
    property string view: "library"
}
