import QtQuick
import Pylo.Core
import Pylo.Ui

CircleIconButton {
    icon: "qrc:/pylo/glyphs/back.svg"
    label: qsTr("Back")
    tapSize: 44
    size: 44
    iconSize: 18
    circleFill: "transparent"
    highlightPressed: true
}
