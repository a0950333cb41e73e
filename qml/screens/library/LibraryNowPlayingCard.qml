import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song playing, on a card above the library's tabs in a compact window: cover, title and
// artist, the bars while it sounds, its progress, and play/pause. The now-playing page grows
// out of it. With nothing queued, or in a desktop window, it takes no space.
Item {
    id: root
    objectName: "libraryNowPlayingCard"

    property QtObject nav
    property LibraryScreenState screen
    property bool desktop: false

    readonly property NowPlayingModel now: link.model
    readonly property bool shown: !desktop && now !== null && now.hasTrack
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: shown ? source.height + 12 : 0
    visible: shown
    layer.enabled: shown

    NowPlaying { id: link }

    NowPlayingSource {
        id: source
        objectName: "libraryNowPlayingSource"
        y: 4
        width: root.width
        height: content.implicitHeight + 20
        cover: cover

        Rectangle {
            anchors.fill: parent
            radius: PyloRadius.tile
            color: root.paint.surface
            PyloShadow {
                anchors.fill: parent
                kind: "card"
                radius: parent.radius
            }
        }

        ColumnLayout {
            id: content
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 11

                Pressable {
                    id: opener
                    objectName: "libraryNowPlayingOpen"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(38, lines.implicitHeight)
                    pressedScale: 0.98
                    semanticLabel: root.now ? root.now.title : ""
                    Accessible.description: (KitTexts.revision, KitTexts.text("a11yOpensNowPlaying"))
                    onTapped: if (root.nav) root.nav.openNow()

                    RowLayout {
                        width: opener.width
                        height: opener.height
                        spacing: 10
                        ArtTile {
                            id: cover
                            size: 38
                            radius: PyloRadius.chip
                            hasTrack: root.shown
                            coverPath: root.now ? root.now.art.coverPath || "" : ""
                            coverUrl: root.now ? root.now.art.coverUrl || "" : ""
                            gradientStart: root.now ? root.now.art.gradientStart || "#555555" : "#555555"
                            gradientEnd: root.now ? root.now.art.gradientEnd || "#333333" : "#333333"
                        }
                        GridLayout {
                            id: lines
                            Layout.fillWidth: true
                            // At large text sizes title and artist take a line each.
                            columns: PyloKit.textScale >= 1.3 ? 1 : 2
                            columnSpacing: 0
                            rowSpacing: 0
                            Text {
                                objectName: "libraryNowPlayingTitle"
                                Layout.fillWidth: lines.columns === 1
                                Layout.maximumWidth: lines.width
                                text: root.now ? root.now.title : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 14 * PyloKit.textScale
                                font.weight: Font.DemiBold
                                color: root.paint.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: (lines.columns === 1 ? "" : " \u00b7 ") + (root.now ? root.now.artist : "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 14 * PyloKit.textScale
                                color: root.paint.secondary
                            }
                        }
                        EqBars {
                            playing: root.now !== null && root.now.playing
                        }
                    }
                }

                CircleIconButton {
                    objectName: "libraryNowPlayingToggle"
                    size: 34
                    tapSize: 44
                    iconSize: 18
                    pressedScale: 0.88
                    circleFill: PyloContext.accent
                    label: (KitTexts.revision, root.now && root.now.playing ? KitTexts.text("commonPause")
                                                                         : KitTexts.text("commonPlay"))
                    glyph: Component {
                        PlayPauseIcon {
                            playing: root.now !== null && root.now.playing
                            size: 18
                            colour: root.paint.ops.inkOn(PyloContext.accent)
                        }
                    }
                    onTapped: if (root.now) root.now.toggle()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 3
                radius: 1.5
                color: root.paint.fill12
                Rectangle {
                    width: parent.width * (root.now && root.screen ? root.screen.progressOf(root.now.position, root.now.duration) : 0)
                    height: parent.height
                    radius: 1.5
                    color: PyloContext.accent
                }
            }
        }
    }
}
