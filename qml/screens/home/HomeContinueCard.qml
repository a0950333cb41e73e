import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song to continue, on the home screen of a compact window: its cover, "Continue
// listening", its title and artist, its progress, and play/pause. The now-playing page grows
// out of it. With nothing queued, switched off, or in a desktop window, it takes no space.
Item {
    id: root
    objectName: "homeContinueCard"

    property QtObject nav
    property HomeScreenState screen
    property bool desktop: false

    readonly property NowPlayingModel now: link.model
    readonly property bool shown: !desktop && now !== null && now.hasTrack && screen !== null && screen.continueOn
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: shown ? source.height + 12 : 0
    visible: shown
    layer.enabled: shown

    NowPlaying { id: link }

    NowPlayingSource {
        id: source
        objectName: "homeContinueSource"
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
                    objectName: "homeContinueOpen"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(64, lines.implicitHeight)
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
                            size: 64
                            radius: PyloRadius.tile
                            hasTrack: root.shown
                            coverPath: root.now ? root.now.art.coverPath || "" : ""
                            coverUrl: root.now ? root.now.art.coverUrl || "" : ""
                            gradientStart: root.now ? root.now.art.gradientStart || "#555555" : "#555555"
                            gradientEnd: root.now ? root.now.art.gradientEnd || "#333333" : "#333333"
                        }
                        ColumnLayout {
                            id: lines
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: (KitTexts.revision, KitTexts.text("homeContinueListening"))
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                font.letterSpacing: 1.0
                                color: root.paint.tertiary
                                Accessible.ignored: true
                            }
                            Text {
                                objectName: "homeContinueTitle"
                                Layout.fillWidth: true
                                text: root.now ? root.now.title : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: root.paint.headingFamily
                                font.pixelSize: 17 * PyloKit.textScale
                                font.weight: Font.DemiBold
                                color: root.paint.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: root.now ? root.now.artist : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 12 * PyloKit.textScale
                                color: root.paint.secondary
                            }
                        }
                    }
                }

                CircleIconButton {
                    objectName: "homeContinueToggle"
                    size: 46
                    tapSize: 46
                    iconSize: 22
                    pressedScale: 0.88
                    circleFill: PyloContext.accent
                    label: (KitTexts.revision, root.now && root.now.playing ? KitTexts.text("commonPause")
                                                                         : KitTexts.text("commonPlay"))
                    glyph: Component {
                        PlayPauseIcon {
                            playing: root.now !== null && root.now.playing
                            size: 22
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
