import QtQuick
import Pylo.Core

Window {
    title: "Pylo"
    width: 1100
    height: 760
    x: 10
    y: 10
    color: PyloColors.bg
}
