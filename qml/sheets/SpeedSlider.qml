import QtQuick
import Pylo
import Pylo.Ui

// The speed slider: a logarithmic track from 0.25× to 4× with its ticks; a tap or a drag
// sets the speed, and the middle holds exactly 1×.
Item {
    id: root
    objectName: "speedSlider"

    property SpeedSheetState speed
    readonly property var paint: PyloThemeScope.colours
    readonly property real inset: 14
    readonly property real span: width - 2 * inset
    readonly property real fraction: speed ? speed.fraction : 0.5
    readonly property var ticks: [0.25, 0.5, 1.0, 2.0, 4.0]

    implicitHeight: 56

    Accessible.role: Accessible.Slider
    Accessible.name: (KitTexts.revision, KitTexts.text("spdPlaybackSpeed"))
    Accessible.description: speed ? speed.readout : ""
    Accessible.onIncreaseAction: if (speed) speed.faster()
    Accessible.onDecreaseAction: if (speed) speed.slower()

    function xOf(f) { return inset + f * span }

    Rectangle {
        x: root.inset
        y: 17
        width: root.span
        height: 6
        radius: 3
        color: root.paint.fill10
    }
    Rectangle {
        readonly property real one: root.xOf(0.5)
        readonly property real at: root.xOf(root.fraction)
        visible: Math.abs(root.fraction - 0.5) > 0.001
        x: Math.min(one, at)
        y: 17
        width: Math.abs(at - one)
        height: 6
        radius: 3
        color: PyloContext.accent
    }
    Repeater {
        model: root.ticks
        delegate: Item {
            required property real modelData
            readonly property bool isOne: modelData === 1.0
            readonly property real at: root.xOf(root.speed ? root.speed.fractionAt(modelData) : 0)
            Rectangle {
                width: parent.isOne ? 6 : 4
                height: width
                radius: width / 2
                x: parent.at - width / 2
                y: 20 - height / 2
                color: parent.isOne ? root.paint.text : root.paint.tertiary
            }
            Text {
                x: parent.at - width / 2
                y: 34
                text: root.speed ? root.speed.tickLabel(parent.modelData) : ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: parent.isOne ? Font.Bold : Font.Normal
                color: root.paint.tertiary
            }
        }
    }
    Rectangle {
        x: root.xOf(root.fraction) - 15
        y: 5
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.2)
    }
    PyloShadow {
        x: root.xOf(root.fraction) - 11
        y: 9
        width: 22
        height: 22
        radius: 11
    }
    Rectangle {
        objectName: "speedKnob"
        x: root.xOf(root.fraction) - 11
        y: 9
        width: 22
        height: 22
        radius: 11
        color: root.paint.text
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onReleased: mouse => { if (root.speed) root.speed.slideTo(mouse.x, root.width) }
        onPositionChanged: mouse => { if (pressed && root.speed) root.speed.slideTo(mouse.x, root.width) }
    }
}
