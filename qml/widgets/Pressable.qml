import QtQuick
import Pylo.Ui

// The one tappable wrapper: the content shrinks while pressed, a fill fades in under the
// mouse, a 2 px ring shows when the keyboard reaches it. Handle `tapped`, `longPressed`
// and `menuRequested` to make it interactive; text inside binds `underlined` for links.
PressableState {
    id: root

    default property alias content: body.data
    property real radius: 0
    property real fillInset: 0

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Accessible.role: root.accessibleRole
    Accessible.name: root.semanticLabel
    Accessible.focusable: root.interactive
    Accessible.onPressAction: root.activate()

    Item {
        id: body
        anchors.fill: parent
        scale: root.contentScale
        Behavior on scale {
            NumberAnimation {
                duration: PyloMotion.fast
                easing.type: Easing.Bezier
                easing.bezierCurve: PyloMotion.easeOutCubic
            }
        }
    }

    Rectangle {
        id: fillLayer
        anchors.fill: parent
        anchors.margins: root.fillInset
        radius: root.radius
        color: root.shownFill
        Behavior on color {
            ColorAnimation {
                duration: PyloMotion.fast
                easing.type: Easing.Bezier
                easing.bezierCurve: PyloMotion.easeOutCubic
            }
        }
    }

    Rectangle {
        id: ring
        anchors.fill: fillLayer
        anchors.margins: -2
        radius: root.radius > 0 ? root.radius + 2 : 0
        color: "transparent"
        border.width: 2
        border.color: root.shownRing
        Behavior on border.color {
            ColorAnimation {
                duration: PyloMotion.fast
                easing.type: Easing.Bezier
                easing.bezierCurve: PyloMotion.easeOutCubic
            }
        }
    }
}
