import QtQuick
import Pylo.Core

// The root screen.
Rectangle {
    objectName: "rootScreen"
    color: PyloColors.bg
}
