import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Shuffle, previous, play/pause, next and repeat: spread over the width with 24 px at the
// sides, or centred 24 px apart.
Item {
    id: root

    property NowPlayingModel now
    property bool spread: true
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: 88
    // Previous and next keep their places in every language, as the timeline does.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: row.implicitWidth + (spread ? 48 : 0)

    RowLayout {
        id: row
        y: 12
        height: 72
        x: root.spread ? 24 : (root.width - width) / 2
        width: root.spread ? root.width - 48 : implicitWidth
        spacing: root.spread ? 0 : 24

        PlayerModeButton {
            objectName: "npShuffle"
            Layout.alignment: Qt.AlignVCenter
            on: root.now.shuffleOn
            toggled: root.now.shuffleOn
            label: KitTexts.revision, KitTexts.text("commonShuffle")
            icon: "glyphs/shuffle.svg"
            onTriggered: root.now.toggleShuffle()
        }
        Item { Layout.fillWidth: root.spread; visible: root.spread }
        NowPlayingSkipButton {
            objectName: "npPrevious"
            now: root.now
            icon: "glyphs/skip_previous.svg"
            label: KitTexts.revision, KitTexts.text("a11yPreviousTrack")
            hint: KitTexts.revision, KitTexts.text("a11yHoldForHalfSpeed")
            rate: 0.5
            onSkip: root.now.previous()
        }
        Item { Layout.fillWidth: root.spread; visible: root.spread }
        Pressable {
            id: play
            objectName: "npPlayPause"
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            pressedScale: 0.92
            fill: root.paint.fill10
            semanticLabel: KitTexts.revision, root.now.playing ? KitTexts.text("commonPause") : KitTexts.text("commonPlay")
            onTapped: {
                PyloHaptics.light()
                root.now.toggle()
            }
            Rectangle {
                width: 72
                height: 72
                radius: 36
                color: PyloContext.accent
                BoxShadow {
                    anchors.fill: parent
                    z: -1
                    radius: 36
                    shadows: root.paint.ops.glow(PyloContext.accent)
                }
                PlayPauseIcon {
                    anchors.centerIn: parent
                    playing: root.now.playing
                    size: 32
                    colour: root.paint.onAccent
                }
            }
        }
        Item { Layout.fillWidth: root.spread; visible: root.spread }
        NowPlayingSkipButton {
            objectName: "npNext"
            now: root.now
            icon: "glyphs/skip_next.svg"
            label: KitTexts.revision, KitTexts.text("a11yNextTrack")
            hint: KitTexts.revision, KitTexts.text("a11yHoldForDoubleSpeed")
            rate: 2
            onSkip: root.now.next()
        }
        Item { Layout.fillWidth: root.spread; visible: root.spread }
        PlayerModeButton {
            objectName: "npRepeat"
            Layout.alignment: Qt.AlignVCenter
            on: root.now.repeatMode !== NowPlayingModel.RepeatOff
            label: KitTexts.revision, KitTexts.text("a11yRepeat")
            value: root.now.repeatText
            icon: "glyphs/repeat.svg"
            badge: root.now.repeatMode === NowPlayingModel.RepeatOne ? "1" : ""
            onTriggered: root.now.cycleRepeat()
        }
    }
}
