import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A thin progress bar: at the fraction when determinate, else a sweep that runs.
Rectangle {
    id: root

    property real fraction: 0
    property bool determinate: true
    property string label
    readonly property var paint: PyloThemeScope.colours

    Layout.fillWidth: true
    implicitHeight: 4
    radius: 2
    color: paint.fill8
    clip: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label

    Rectangle {
        visible: root.determinate
        width: root.width * Math.max(0, Math.min(1, root.fraction))
        height: root.height
        radius: 2
        color: PyloContext.accent
    }
    Rectangle {
        id: sweep
        visible: !root.determinate
        width: root.width / 3
        height: root.height
        radius: 2
        color: PyloContext.accent
        NumberAnimation on x {
            running: sweep.visible
            from: -sweep.width
            to: root.width
            duration: PyloMotion.ambient
            loops: Animation.Infinite
        }
    }
}
