import QtQuick
import Pylo
import Pylo.Ui

// One band: its value, the vertical slider and its label. Screen readers meet one slider.
Item {
    id: root

    property EqScreenState eq
    property var band: ({})
    property real sliderWidth: 28
    readonly property int value: band.value !== undefined ? band.value : 0
    readonly property var paint: PyloThemeScope.colours
    readonly property real dim: enabled ? 1 : 0.35
    property bool held: false

    signal changeTo(int value)

    implicitHeight: 20 + 186 + 24

    Accessible.role: Accessible.Slider
    Accessible.name: band.spoken || ""
    Accessible.description: band.valueText || ""
    Accessible.onIncreaseAction: if (enabled && value < 12) root.changeTo(value + 1)
    Accessible.onDecreaseAction: if (enabled && value > -12) root.changeTo(value - 1)

    function setFrom(y) {
        if (!enabled || !eq) return
        const next = eq.valueAt(y)
        if (next === value) return
        if (eq.clicks(value, next)) PyloHaptics.select()
        root.changeTo(next)
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: band.text || ""
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: PyloContext.accentText
        opacity: root.dim
        Accessible.ignored: true
    }

    Item {
        id: track
        y: 20
        width: root.sliderWidth
        height: 186
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: root.dim
        readonly property real knobY: root.eq ? root.eq.knobY(root.value) : 93

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4
            height: parent.height
            radius: 2
            color: root.paint.fill10
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4
            y: Math.min(93, track.knobY)
            height: Math.abs(93 - track.knobY)
            radius: 2
            color: PyloContext.accent
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92.5
            width: 12
            height: 1
            color: root.paint.tertiary
        }
        Rectangle {
            objectName: "eqKnob"
            width: 17
            height: 17
            radius: 8.5
            x: (parent.width - width) / 2
            y: track.knobY - height / 2
            color: PyloContext.accent
            scale: root.held ? 22 / 17 : 1
            Behavior on scale {
                NumberAnimation {
                    duration: PyloMotion.fast
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.2, 0.9, 0.25, 1.06, 1, 1]
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.enabled
            preventStealing: true
            onPressed: mouse => { root.held = true; root.setFrom(mouse.y) }
            onPositionChanged: mouse => root.setFrom(mouse.y)
            onReleased: root.held = false
            onCanceled: root.held = false
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20 + 186 + 6
        text: band.label || ""
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: root.enabled ? root.paint.secondary : root.paint.tertiary
        Accessible.ignored: true
    }
}
