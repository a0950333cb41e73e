import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The mini player's card for one song: cover, scrolling title, artist, play/pause and next,
// over the song's colours. It shows what it is given and reports the taps.
Pressable {
    id: card
    objectName: "miniPlayerCard"

    property string title
    property string artist
    property string coverPath
    property string coverUrl
    property color gradientStart
    property color gradientEnd
    property bool hasTrack: true
    property bool playing: false
    readonly property var paint: PyloThemeScope.colours

    signal opened()
    signal toggled()
    signal nextAsked()

    function fillFor(colour) {
        return MiniPlayerPaint.fillFor(paint.ops.tintSurface(colour), paint.miniPlayer, paint.text, paint.secondary,
                                       paint.surface, paint.isLight, paint.highContrast)
    }

    implicitHeight: Math.max(62, content.implicitHeight + 16)
    pressedScale: 0.98
    radius: PyloRadius.card
    semanticLabel: card.title
    Accessible.description: KitTexts.revision, KitTexts.text("a11yOpensNowPlaying")
    onTapped: card.opened()

    Rectangle {
        id: surface
        width: card.width
        height: card.height
        radius: PyloRadius.card
        border.width: card.paint.shadowLost ? 1 : 0
        border.color: card.paint.edge
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: card.fillFor(card.gradientStart)
                Behavior on color { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
            }
            GradientStop {
                position: 1
                color: card.fillFor(card.gradientEnd)
                Behavior on color { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
            }
        }
        BoxShadow {
            anchors.fill: parent
            z: -1
            radius: PyloRadius.card
            shadows: card.paint.shadowFloat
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
                hasTrack: card.hasTrack
                coverPath: card.coverPath
                coverUrl: card.coverUrl
                gradientStart: card.gradientStart
                gradientEnd: card.gradientEnd
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 8
                spacing: 0
                Marquee {
                    objectName: "miniPlayerTitle"
                    Layout.fillWidth: true
                    text: card.title
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: card.paint.text
                }
                Text {
                    objectName: "miniPlayerArtist"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.artist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: card.paint.secondary
                }
            }
            CircleIconButton {
                objectName: "miniPlayerPlayPause"
                size: 36
                circleFill: card.paint.fill14
                iconSize: 20
                label: KitTexts.revision, card.playing ? KitTexts.text("commonPause") : KitTexts.text("commonPlay")
                glyph: Component {
                    PlayPauseIcon {
                        playing: card.playing
                        size: 20
                        colour: card.paint.text
                    }
                }
                onTapped: {
                    PyloHaptics.light()
                    card.toggled()
                }
            }
            CircleIconButton {
                objectName: "miniPlayerNext"
                Layout.leftMargin: 12
                size: 36
                iconSize: 22
                circleFill: "transparent"
                icon: "glyphs/skip_next.svg"
                ink: card.paint.ops.dim(0.7)
                label: KitTexts.revision, KitTexts.text("a11yNextTrack")
                onTapped: card.nextAsked()
            }
        }
    }
}
