import QtQuick
import Pylo.Ui

// The application's one window: made at once for the host to place, filled with the root
// screen or the failure screen when the start-up has run.
Window {
    objectName: "appWindow"
    title: "Pylo"
    width: 1100
    height: 760
    color: PyloColors.bg
}
