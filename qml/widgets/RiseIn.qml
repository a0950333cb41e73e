import QtQuick
import Pylo.Ui

// One part of arriving content: it fades in while rising 12 px into place, after the
// stagger of its position.
RiseInState {
    id: root

    default property alias content: body.data
    property int index: 0
    property real progress: 0
    readonly property real shown: moving ? (started ? progress : 0) : 1

    delay: PyloMotion.stagger * index
    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    NumberAnimation on progress {
        running: root.started
        from: 0
        to: 1
        duration: PyloMotion.base
        easing.type: Easing.Bezier
        easing.bezierCurve: PyloMotion.easeOutCubic
    }

    Item {
        id: body
        width: root.width
        height: root.height
        opacity: root.shown
        transform: Translate { y: root.drop(root.shown) }
    }
}
