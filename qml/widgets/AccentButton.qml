import QtQuick
import Pylo.Ui

// The primary action: the label in the on-accent ink on the accent in effect.
TextButton {
    id: root

    property real disabledOpacity: 0.5

    fillColor: PyloContext.accent
    inkColor: paint.onAccent
    weight: Font.DemiBold
    opacity: enabled ? 1 : disabledOpacity
}
