import QtQuick
import Pylo.Ui

CircleIconButton {
    icon: "glyphs/back.svg"
    directional: true
    label: KitWords.back
    tapSize: 44
    size: 44
    iconSize: 18
    circleFill: "transparent"
    highlightPressed: true
}
