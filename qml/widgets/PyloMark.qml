import QtQuick
import Pylo.Ui

// The product mark in a square box; a living mark lets a band of light run down it.
PyloMarkItem {
    id: root

    property real size: 48
    property bool living: false
    readonly property bool moving: living && !PyloMotion.reduced

    width: size
    height: size
    color: PyloColors.text
    form: PyloMarkItem.BySize
    pulsing: moving
    Accessible.ignored: true

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: PyloMotion.ambient
        loops: Animation.Infinite
        running: root.moving
    }
}
