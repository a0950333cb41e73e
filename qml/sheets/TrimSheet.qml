import QtQuick
import Pylo
import Pylo.Ui

// Where a song starts and ends, its resume point and a loop over part of it.
SheetShell {
    id: root
    objectName: "trimSheet"

    property string trackId
}
