import QtQuick
import Pylo
import Pylo.Ui

// The quick sleep timer: a dial of up to 120 minutes, presets and a link to the full page.
SheetShell {
    objectName: "sleepDialSheet"
}
