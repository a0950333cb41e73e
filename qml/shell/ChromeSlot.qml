import QtQuick
import Pylo
import Pylo.Ui

// Slides a bottom element in from half its height below while it fades in, and out the same
// way; while it is out it takes no taps and no space. A slot made with its element shown
// shows it at once.
Item {
    id: root

    property bool shown: false
    default property alias content: holder.data
    property real value: shown ? 1 : 0
    property bool ready: false

    implicitHeight: value > 0 ? holder.childrenRect.height : 0
    height: implicitHeight
    visible: value > 0

    Behavior on value {
        enabled: root.ready
        NumberAnimation {
            duration: PyloMotion.base
            easing.type: Easing.Bezier
            easing.bezierCurve: PyloMotion.easeOutCubic
        }
    }

    Component.onCompleted: ready = true

    Item {
        id: holder
        width: root.width
        height: childrenRect.height
        y: (1 - root.value) * height * 0.5
        opacity: root.value
        enabled: root.shown
        Accessible.ignored: !root.shown
    }
}
