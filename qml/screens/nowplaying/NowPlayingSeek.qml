import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The seek section: the bar with the elapsed and remaining times, or the live marker of a
// station. A song of unknown length keeps the section's height with nothing to touch.
// It binds only the position group of the model, so a tick re-evaluates nothing else.
Item {
    id: root

    property NowPlayingModel now
    property real barHeight: 44
    readonly property var paint: PyloThemeScope.colours
    readonly property bool live: now !== null && now.isRadio
    readonly property bool known: now !== null && now.duration > 0

    implicitHeight: barHeight + times.implicitHeight
    // The timeline reads left to right in every language, as media controls do.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    layer.enabled: true

    Row {
        objectName: "npLive"
        visible: root.live
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        spacing: 7
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: PyloContext.accent
        }
        Text {
            text: KitTexts.revision, KitTexts.text("npLive")
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Bold
            font.letterSpacing: 1.0
            color: PyloContext.accentText
        }
    }

    WaveformSource {
        id: wave
        trackId: root.now ? root.now.trackId : ""
    }

    Column {
        visible: !root.live
        opacity: root.known ? 1 : 0
        enabled: root.known
        Accessible.ignored: !root.known
        x: 32
        width: root.width - 64

        SeekBar {
            id: bar
            objectName: "npSeekBar"
            width: parent.width
            barHeight: root.barHeight
            position: root.now ? root.now.position : 0
            length: root.now ? root.now.duration : 0
            activeFocusOnTab: root.known
            Accessible.ignored: !root.known
            peaks: wave.hasShape ? wave.shape : null
            onSeek: ms => root.now.seek(ms)
        }
        Item {
            id: times
            width: parent.width
            implicitHeight: elapsed.implicitHeight
            height: implicitHeight
            Text {
                id: elapsed
                objectName: "npElapsed"
                anchors.left: parent.left
                text: root.now ? root.now.elapsedText : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.paint.secondary
            }
            Text {
                objectName: "npRemaining"
                anchors.right: parent.right
                text: root.now ? root.now.remainingText : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.paint.secondary
            }
        }
    }
}
