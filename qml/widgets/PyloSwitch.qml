import QtQuick
import Pylo
import Pylo.Ui

// The on/off switch. With a `toggle` function it takes taps over at least 44 x 44 px; without
// one it is only a picture (inside a PyloSwitchRow, which takes the taps).
Pressable {
    id: root

    property bool value: false
    property var toggle: null
    property string label
    readonly property bool tappable: typeof toggle === "function"
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent

    enabled: tappable
    pressedScale: 1
    semanticButton: false
    semanticLabel: label
    radius: PyloRadius.tile
    implicitWidth: 46
    implicitHeight: tappable ? 44 : 35
    onTapped: {
        PyloHaptics.select()
        root.toggle()
    }

    Accessible.ignored: !tappable
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value

    Rectangle {
        id: track
        objectName: "track"
        anchors.centerIn: parent
        width: 46
        height: 27
        radius: Math.min(PyloRadius.control, height / 2)
        color: root.value ? root.accent : root.paint.fill14
        Behavior on color {
            ColorAnimation {
                duration: PyloMotion.base
                easing.type: Easing.InOutCubic
            }
        }

        Rectangle {
            id: knob
            objectName: "knob"
            width: 21
            height: 21
            radius: 10.5
            y: 3
            x: root.value ? track.width - width - 4 : 4
            color: root.value ? root.paint.onAccent : root.paint.text
            Behavior on x {
                NumberAnimation {
                    duration: PyloMotion.base
                    easing.type: Easing.Bezier
                    // Overshoots a little before it settles.
                    easing.bezierCurve: [0.2, 0.9, 0.25, 1.06, 1, 1]
                }
            }
            BoxShadow {
                z: -1
                anchors.fill: parent
                radius: parent.radius
                shadows: [{ "color": "#66000000", "blur": 3, "spread": 0, "dx": 0, "dy": 1 }]
            }
        }
    }
}
