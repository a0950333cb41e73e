import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The floating card of the song now playing in a compact window: cover, scrolling title,
// artist, play/pause and next; a tap opens the player. With nothing queued it takes no space.
Item {
    id: root
    objectName: "miniPlayer"

    property QtObject nav

    readonly property NowPlayingModel now: link.model
    readonly property bool shown: now !== null && now.hasTrack
    readonly property var paint: PyloThemeScope.colours

    function fillFor(colour) {
        return MiniPlayerPaint.fillFor(paint.ops.tintSurface(colour), paint.miniPlayer, paint.text, paint.secondary,
                                       paint.surface, paint.isLight, paint.highContrast)
    }

    implicitHeight: shown ? card.implicitHeight : 0
    visible: shown

    NowPlaying {
        id: link
    }

    Pressable {
        id: card
        objectName: "miniPlayerCard"
        width: root.width
        implicitHeight: Math.max(62, content.implicitHeight + 16)
        pressedScale: 0.98
        radius: PyloRadius.card
        semanticLabel: root.now ? root.now.title : ""
        Accessible.description: KitTexts.revision, KitTexts.text("a11yOpensNowPlaying")
        onTapped: if (root.nav) root.nav.openNow()

        Rectangle {
            id: surface
            width: card.width
            height: card.height
            radius: PyloRadius.card
            border.width: root.paint.shadowLost ? 1 : 0
            border.color: root.paint.edge
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: root.now ? root.fillFor(root.now.art.gradientStart || root.paint.miniPlayer) : root.paint.miniPlayer
                    Behavior on color { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
                }
                GradientStop {
                    position: 1
                    color: root.now ? root.fillFor(root.now.art.gradientEnd || root.paint.miniPlayer) : root.paint.miniPlayer
                    Behavior on color { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
                }
            }
            BoxShadow {
                anchors.fill: parent
                z: -1
                radius: PyloRadius.card
                shadows: root.paint.shadowFloat
            }

            RowLayout {
                id: content
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 0

                ArtTile {
                    objectName: "miniPlayerCover"
                    size: 42
                    radius: PyloRadius.thumb
                    hasTrack: root.shown
                    coverPath: root.now ? root.now.art.coverPath || "" : ""
                    coverUrl: root.now ? root.now.art.coverUrl || "" : ""
                    gradientStart: root.now ? root.now.art.gradientStart || "#555555" : "#555555"
                    gradientEnd: root.now ? root.now.art.gradientEnd || "#333333" : "#333333"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 8
                    spacing: 0
                    Marquee {
                        objectName: "miniPlayerTitle"
                        Layout.fillWidth: true
                        text: root.now ? root.now.title : ""
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: root.paint.text
                    }
                    Text {
                        objectName: "miniPlayerArtist"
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
                CircleIconButton {
                    objectName: "miniPlayerPlayPause"
                    size: 36
                    circleFill: root.paint.fill14
                    iconSize: 20
                    label: KitTexts.revision, root.now && root.now.playing ? KitTexts.text("commonPause") : KitTexts.text("commonPlay")
                    glyph: Component {
                        PlayPauseIcon {
                            playing: root.now !== null && root.now.playing
                            size: 20
                            colour: root.paint.text
                        }
                    }
                    onTapped: {
                        PyloHaptics.light()
                        root.now.toggle()
                    }
                }
                CircleIconButton {
                    objectName: "miniPlayerNext"
                    Layout.leftMargin: 12
                    size: 36
                    iconSize: 22
                    circleFill: "transparent"
                    icon: "glyphs/skip_next.svg"
                    ink: root.paint.ops.dim(0.7)
                    label: KitTexts.revision, KitTexts.text("a11yNextTrack")
                    onTapped: root.now.next()
                }
            }
        }
    }
}
