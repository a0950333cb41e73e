import QtQuick
import Pylo
import Pylo.Ui

// The playback-position bar: the owner binds `position` and `length` (ms, 0 = unknown) and
// handles `seek`. A tap seeks at once, a drag once when it ends; the bubble shows the target.
// This build has no waveform source, so the bar draws no waveform layer.
Item {
    id: root

    property real position: 0
    property real length: 0
    property real barHeight: 44
    // The song's waveform behind the track, and the part of it drawn at full strength.
    property var peaks: null
    property real keptFrom: 0
    property real keptTo: 1
    readonly property bool dragging: bar.dragging
    readonly property real fraction: bar.fraction
    // For screen readers' value interface.
    readonly property real value: position
    readonly property real minimumValue: 0
    readonly property real maximumValue: length
    readonly property real stepSize: 10000
    readonly property var paint: PyloThemeScope.colours
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real knobX: (mirrored ? 1 - bar.fraction : bar.fraction) * width

    signal seek(real positionMs)

    implicitWidth: 200
    implicitHeight: barHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.Slider
    Accessible.name: KitTexts.revision, KitTexts.text("a11yPosition")
    Accessible.description: bar.valueText
    Accessible.focusable: true
    Accessible.onIncreaseAction: bar.increase()
    Accessible.onDecreaseAction: bar.decrease()
    Keys.onRightPressed: mirrored ? bar.decrease() : bar.increase()
    Keys.onLeftPressed: mirrored ? bar.increase() : bar.decrease()

    SeekBarState {
        id: bar
        position: root.position
        length: root.length
        barWidth: root.width
        mirrored: root.mirrored
        onSeekRequested: ms => root.seek(ms)
        onDragStarted: PyloHaptics.select()
        onDragCommitted: PyloHaptics.light()
    }

    WaveformPainter {
        objectName: "seekWaveform"
        visible: root.peaks !== null
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: Math.max(0, Math.min(28, root.barHeight - 8))
        shape: root.peaks !== null ? root.peaks : new ArrayBuffer(0)
        progress: bar.fraction
        played: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.4)
        rest: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.14)
        windowStart: root.keptFrom
        windowEnd: root.keptTo
        Accessible.ignored: true
    }
    Rectangle {
        objectName: "seekTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 4
        radius: 2
        color: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.15)
    }
    Rectangle {
        objectName: "seekPlayed"
        anchors.verticalCenter: parent.verticalCenter
        x: root.mirrored ? root.width - width : 0
        width: bar.fraction * root.width
        height: 4
        radius: 2
        color: PyloContext.accent
    }
    Rectangle {
        objectName: "seekKnob"
        anchors.verticalCenter: parent.verticalCenter
        x: root.knobX - width / 2
        width: 13
        height: 13
        radius: 6.5
        color: root.paint.text
        scale: bar.dragging ? 18 / 13 : 1
        Behavior on scale {
            NumberAnimation {
                duration: PyloMotion.fast
                easing.type: Easing.Bezier
                easing.bezierCurve: [0.2, 0.9, 0.25, 1.06, 1, 1]
            }
        }
    }
    Rectangle {
        id: bubble
        objectName: "seekBubble"
        x: bar.overKnobX(root.width, root.mirrored ? 1 - bar.fraction : bar.fraction, width)
        y: root.height / 2 + 2 - 19 - height
        width: bubbleText.implicitWidth + 16
        height: bubbleText.implicitHeight + 8
        radius: PyloRadius.chip
        color: root.paint.text
        opacity: bar.dragging ? 1 : 0
        visible: opacity > 0
        Accessible.ignored: true
        Behavior on opacity {
            NumberAnimation {
                duration: PyloMotion.fast
                easing.type: Easing.Bezier
                easing.bezierCurve: PyloMotion.easeOutCubic
            }
        }
        Text {
            id: bubbleText
            anchors.centerIn: parent
            text: bar.bubbleText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: root.paint.bg
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        preventStealing: true
        property real pressX: 0
        property bool moved: false
        Accessible.ignored: true
        onPressed: mouse => {
            pressX = mouse.x
            moved = false
            root.forceActiveFocus(Qt.MouseFocusReason)
        }
        onPositionChanged: mouse => {
            if (!moved && Math.abs(mouse.x - pressX) >= Qt.styleHints.startDragDistance) {
                moved = true
                bar.startDrag(pressX)
            }
            if (moved)
                bar.moveDrag(mouse.x)
        }
        onReleased: mouse => moved ? bar.endDrag() : bar.tap(mouse.x)
        onCanceled: bar.cancelDrag()
    }
}
