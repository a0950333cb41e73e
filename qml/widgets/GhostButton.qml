import QtQuick
import Pylo.Ui

// The secondary action on a quiet fill; `destructive` draws the label in the danger ink.
TextButton {
    property bool destructive: false

    fillColor: paint.fill8
    inkColor: destructive ? paint.dangerText : paint.text
    weight: Font.Medium
}
