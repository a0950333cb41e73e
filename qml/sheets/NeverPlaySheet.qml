import QtQuick
import Pylo
import Pylo.Ui

// The songs that shuffle and automatic play skip, each with a way back.
SheetShell {
    id: root
    objectName: "neverPlaySheet"

}
