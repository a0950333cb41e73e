import QtQuick
import Pylo
import Pylo.Ui

// A private note on a song.
SheetShell {
    id: root
    objectName: "noteSheet"

    property string trackId
}
