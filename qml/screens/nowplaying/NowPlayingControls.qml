import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Shuffle, previous, play/pause, next and repeat: spread over the width with 24 px at the
// sides, or centred 24 px apart. A live stream has no order to shuffle, skip or repeat: it
// offers play and pause alone, centred.
Item {
    id: root

    property NowPlayingModel now
    property bool spread: true
    readonly property bool live: now !== null && now.isRadio
    readonly property bool spreadOut: spread && !live
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: 88
    // Previous and next keep their places in every language, as the timeline does.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: row.implicitWidth + (spreadOut ? 48 : 0)

    RowLayout {
        id: row
        y: 12
        height: 72
        x: root.spreadOut ? 24 : (root.width - width) / 2
        width: root.spreadOut ? root.width - 48 : implicitWidth
        spacing: root.spreadOut ? 0 : 24

        PlayerModeButton {
            objectName: "npShuffle"
            visible: !root.live
            Layout.alignment: Qt.AlignVCenter
            on: root.now.shuffleOn
            toggled: root.now.shuffleOn
            label: KitTexts.revision, KitTexts.text("commonShuffle")
            icon: "glyphs/shuffle.svg"
            onTriggered: root.now.toggleShuffle()
        }
        Item { Layout.fillWidth: root.spreadOut; visible: root.spreadOut }
        NowPlayingSkipButton {
            objectName: "npPrevious"
            visible: !root.live
            now: root.now
            icon: "glyphs/skip_previous.svg"
            label: KitTexts.revision, KitTexts.text("a11yPreviousTrack")
            hint: KitTexts.revision, KitTexts.text("a11yHoldForHalfSpeed")
            rate: 0.5
            onSkip: root.now.previous()
        }
        Item { Layout.fillWidth: root.spreadOut; visible: root.spreadOut }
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
        Item { Layout.fillWidth: root.spreadOut; visible: root.spreadOut }
        NowPlayingSkipButton {
            objectName: "npNext"
            visible: !root.live
            now: root.now
            icon: "glyphs/skip_next.svg"
            label: KitTexts.revision, KitTexts.text("a11yNextTrack")
            hint: KitTexts.revision, KitTexts.text("a11yHoldForDoubleSpeed")
            rate: 2
            onSkip: root.now.next()
        }
        Item { Layout.fillWidth: root.spreadOut; visible: root.spreadOut }
        PlayerModeButton {
            objectName: "npRepeat"
            visible: !root.live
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
