import QtQuick
import Qt5Compat.GraphicalEffects
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song now playing along the bottom of a desktop-wide window: the song on the left, the
// transport and the seek line in the middle, like, mute, volume and the queue on the right.
// With nothing queued it takes no space.
Item {
    id: root
    objectName: "desktopNowPlayingBar"

    property QtObject nav

    readonly property NowPlayingModel now: link.model
    readonly property bool shown: now !== null && now.hasTrack
    readonly property var paint: PyloThemeScope.colours
    // Taller by what the text scale adds to its two text lines.
    readonly property real barHeight: 80 + Math.max(0, titleText.implicitHeight - 17) + Math.max(0, artistText.implicitHeight - 15)

    implicitHeight: shown ? barHeight : 0
    visible: shown

    NowPlaying {
        id: link
    }

    // Frosted, the bar holds the playing song's cover blurred under the glass veil.
    Rectangle {
        anchors.fill: parent
        color: PyloGlass.frost ? root.paint.bg : root.paint.surface
        clip: true
        Accessible.ignored: true
        Image {
            id: frostCover
            anchors.fill: parent
            visible: false
            source: PyloGlass.frost && root.now && root.now.art.coverPath
                    ? PyloArt.coverSource(root.now.art.coverPath, 56, 1, 0) : ""
            sourceSize.width: 56
            sourceSize.height: 56
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        FastBlur {
            anchors.fill: parent
            visible: PyloGlass.frost && frostCover.status === Image.Ready
            source: frostCover
            radius: PyloGlass.blurSigma * 2
        }
        Rectangle {
            anchors.fill: parent
            visible: PyloGlass.frost
            color: PyloGlass.chrome
        }
        Rectangle {
            width: parent.width
            height: 1
            color: root.paint.hairline
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Pressable {
            id: tile
            objectName: "barNowTile"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.fillHeight: true
            pressedScale: 0.98
            radius: PyloRadius.thumb
            semanticLabel: root.now ? root.now.title : ""
            Accessible.description: KitTexts.revision, KitTexts.text("a11yOpensNowPlaying")
            onTapped: if (root.nav) root.nav.openNow()

            RowLayout {
                width: tile.width
                height: tile.height
                spacing: 12
                ArtTile {
                    size: 56
                    radius: PyloRadius.thumb
                    hasTrack: root.shown
                    coverPath: root.now ? root.now.art.coverPath || "" : ""
                    coverUrl: root.now ? root.now.art.coverUrl || "" : ""
                    gradientStart: root.now ? root.now.art.gradientStart || "#555555" : "#555555"
                    gradientEnd: root.now ? root.now.art.gradientEnd || "#333333" : "#333333"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        id: titleText
                        objectName: "barTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: root.now ? root.now.title : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: root.paint.text
                    }
                    Text {
                        id: artistText
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: root.now ? root.now.artist : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            Layout.maximumWidth: 560
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            // The transport and the timeline read left to right in every language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                PlayerModeButton {
                    objectName: "barShuffle"
                    size: 32
                    iconSize: 18
                    on: root.shown && root.now.shuffleOn
                    toggled: on
                    label: KitTexts.revision, KitTexts.text("commonShuffle")
                    tooltip: label
                    icon: "glyphs/shuffle.svg"
                    onTriggered: root.now.toggleShuffle()
                }
                CircleIconButton {
                    objectName: "barPrevious"
                    size: 36
                    iconSize: 22
                    circleFill: "transparent"
                    icon: "glyphs/skip_previous.svg"
                    label: KitTexts.revision, KitTexts.text("a11yPreviousTrack")
                    onTapped: root.now.previous()
                }
                CircleIconButton {
                    objectName: "barPlayPause"
                    size: 40
                    iconSize: 20
                    circleFill: PyloContext.accent
                    label: KitTexts.revision, root.shown && root.now.playing ? KitTexts.text("commonPause") : KitTexts.text("commonPlay")
                    glyph: Component {
                        PlayPauseIcon {
                            playing: root.shown && root.now.playing
                            size: 20
                            colour: root.paint.onAccent
                        }
                    }
                    onTapped: root.now.toggle()
                }
                CircleIconButton {
                    objectName: "barNext"
                    size: 36
                    iconSize: 22
                    circleFill: "transparent"
                    icon: "glyphs/skip_next.svg"
                    label: KitTexts.revision, KitTexts.text("a11yNextTrack")
                    onTapped: root.now.next()
                }
                PlayerModeButton {
                    objectName: "barRepeat"
                    size: 32
                    iconSize: 18
                    on: root.shown && root.now.repeatMode !== NowPlayingModel.RepeatOff
                    label: KitTexts.revision, KitTexts.text("a11yRepeat")
                    tooltip: label
                    value: root.shown ? root.now.repeatText : ""
                    icon: root.shown && root.now.repeatMode === NowPlayingModel.RepeatOne ? "glyphs/repeat_one.svg" : "glyphs/repeat.svg"
                    onTriggered: root.now.cycleRepeat()
                }
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: 24
                Text {
                    visible: root.shown && root.now.isRadio
                    anchors.centerIn: parent
                    text: KitTexts.revision, KitTexts.text("npLive")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    color: PyloContext.accentText
                }
                RowLayout {
                    objectName: "barSeekRow"
                    anchors.fill: parent
                    spacing: 0
                    visible: root.shown && !root.now.isRadio
                    opacity: root.shown && root.now.duration > 0 ? 1 : 0
                    enabled: opacity > 0
                    Text {
                        Layout.preferredWidth: 44
                        horizontalAlignment: Text.AlignRight
                        rightPadding: 8
                        text: root.now ? root.now.elapsedText : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                    SeekBar {
                        objectName: "barSeekBar"
                        Layout.fillWidth: true
                        barHeight: 24
                        position: root.now ? root.now.position : 0
                        length: root.now ? root.now.duration : 0
                        onSeek: ms => root.now.seek(ms)
                    }
                    Text {
                        Layout.preferredWidth: 44
                        leftPadding: 8
                        text: root.now ? root.now.remainingText : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                }
            }
        }

        Item {
            id: extras
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.fillHeight: true
            // The slider gives way first when the space runs short.
            readonly property real sliderWidth: Math.min(110, width - 124)

            RowLayout {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                CircleIconButton {
                    objectName: "barLike"
                    size: 36
                    iconSize: 18
                    circleFill: "transparent"
                    icon: root.shown && root.now.liked ? "glyphs/heart.svg" : "glyphs/heart_outline.svg"
                    ink: root.shown && root.now.liked ? PyloContext.accentGlyph : root.paint.ops.dim(0.6)
                    label: KitTexts.revision, root.shown && root.now.liked ? KitTexts.text("awUnlike") : KitTexts.text("npLike")
                    onTapped: root.now.toggleLike()
                }
                CircleIconButton {
                    objectName: "barMute"
                    size: 36
                    iconSize: 18
                    circleFill: "transparent"
                    // Not "volume": that is the slider's id, which a name in this file finds first.
                    readonly property real level: root.now ? root.now.volume : 1
                    icon: level <= 0 ? "glyphs/volume_off.svg" : level < 0.5 ? "glyphs/volume_down.svg" : "glyphs/volume_up.svg"
                    ink: root.paint.ops.dim(0.6)
                    label: KitTexts.revision, level > 0 ? KitTexts.text("dbMute") : KitTexts.text("dbUnmute")
                    onTapped: root.now.toggleMute()
                }
                PyloSlider {
                    id: volume
                    objectName: "barVolume"
                    visible: extras.sliderWidth >= 60
                    Layout.preferredWidth: Math.max(0, extras.sliderWidth)
                    background: Item {
                        x: volume.leftPadding
                        y: volume.topPadding + (volume.availableHeight - height) / 2
                        width: volume.availableWidth
                        height: 4
                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.15)
                        }
                        Rectangle {
                            x: volume.mirrored ? parent.width - width : 0
                            width: volume.position * parent.width
                            height: 4
                            radius: 2
                            color: PyloContext.accent
                        }
                    }
                    handle: Item {
                        x: volume.leftPadding + volume.visualPosition * (volume.availableWidth - width)
                        y: volume.topPadding + (volume.availableHeight - height) / 2
                        width: 14
                        height: 14
                        Rectangle {
                            anchors.fill: parent
                            radius: 7
                            color: root.paint.fill10
                            visible: volume.hovered || volume.pressed
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 6
                            height: 6
                            radius: 3
                            color: root.paint.text
                        }
                    }
                    from: 0
                    to: 1
                    value: root.now ? root.now.volume : 1
                    Accessible.name: KitTexts.revision, KitTexts.text("castVolume")
                    onMoved: root.now.setVolume(value, false)
                    onPressedChanged: if (!pressed) root.now.setVolume(value, true)
                }
                CircleIconButton {
                    objectName: "barQueue"
                    size: 36
                    iconSize: 18
                    // Lit while the queue page is on top; a click then closes it.
                    readonly property bool queueOnTop: root.nav !== null && root.nav.screen === "queue"
                    circleFill: queueOnTop ? root.paint.fill10 : "transparent"
                    icon: "glyphs/queue_music.svg"
                    ink: queueOnTop ? PyloContext.accentGlyph : root.paint.ops.dim(0.6)
                    label: KitTexts.revision, KitTexts.text("npUpNext")
                    onTapped: {
                        if (!root.nav)
                            return
                        if (queueOnTop)
                            root.nav.pop()
                        else
                            root.nav.openQueue()
                    }
                }
            }
        }
    }
}
