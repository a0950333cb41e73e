import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// One album of the library: its cover, facts, Play and Shuffle, and its tracks in album order.
Item {
    id: root
    objectName: "albumScreen"

    property QtObject nav
    property QtObject entry
    // The space kept clear of the mini player.
    readonly property real bottomSpace: chrome.clearPlayer

    readonly property AlbumPageState album: view.state
    readonly property bool found: album !== null && album.found
    readonly property var paint: PyloThemeScope.colours

    AlbumPageView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }
    Binding {
        target: root.album
        when: root.album !== null
        property: "name"
        value: root.entry && root.entry.album ? root.entry.album : ""
    }
    Binding {
        target: root.album
        when: root.album !== null
        property: "albumArtist"
        value: root.entry && root.entry.albumArtist ? root.entry.albumArtist : ""
    }

    EmptyState {
        objectName: "albumNotFound"
        anchors.fill: parent
        visible: root.album !== null && !root.found
        icon: "\u25CE"
        title: (KitTexts.revision, KitTexts.text("albNotFound"))
        textScale: PyloKit.textScale
    }

    DetailScroll {
        id: detail
        objectName: "albumDetail"
        anchors.fill: parent
        visible: root.found
        eyebrow: (KitTexts.revision, KitTexts.text("albAlbum"))
        title: root.album ? root.album.title : ""
        onBack: if (root.nav) root.nav.pop()

        header: Component {
            // The page's top: the large title is the bar's to watch.
            Item {
                readonly property Item titleItem: head.titleItem
                height: head.implicitHeight
                Column {
                    id: head
                    readonly property Item titleItem: titleText
                    readonly property real titleWidest:
                        PyloKit.widestWord(root.album ? root.album.title : "", titleText.font)
                    // The cover stands above the text when a word of the name cannot fit beside it.
                    readonly property bool stacked: titleWidest > width - 132 - 16
                    x: 24
                    width: parent.width - 48
                    spacing: 16

                    Flow {
                        width: head.width
                        spacing: 16
                        Item {
                            width: 132
                            height: 132
                            BoxShadow {
                                anchors.fill: parent
                                radius: PyloRadius.card
                                shadows: root.paint.shadowFloat
                            }
                            ArtTile {
                                size: 132
                                radius: PyloRadius.card
                                coverPath: root.album ? root.album.coverPath : ""
                                coverUrl: root.album ? root.album.coverUrl : ""
                                gradientStart: root.album ? root.album.gradientStart : "#555555"
                                gradientEnd: root.album ? root.album.gradientEnd : "#333333"
                            }
                        }
                        Column {
                            width: head.stacked ? head.width : head.width - 132 - 16
                            height: head.stacked ? implicitHeight : 132
                            spacing: 0
                            Item { width: 1; height: head.stacked ? 0 : Math.max(0, 132 - texts.implicitHeight) }
                            Column {
                                id: texts
                                width: parent.width
                                Text {
                                    id: titleText
                                    objectName: "albumTitle"
                                    width: parent.width
                                    text: root.album ? root.album.title : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    font.family: root.paint.headingFamily
                                    font.pixelSize: 26 * PyloKit.textScale
                                    font.weight: Font.Bold
                                    font.letterSpacing: -0.4
                                    color: root.paint.text
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: text
                                }
                                Item { width: 1; height: 2 }
                                Text {
                                    width: parent.width
                                    text: root.album ? root.album.artist : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    font.pixelSize: 14 * PyloKit.textScale
                                    color: root.paint.secondary
                                }
                                Item { width: 1; height: 6 }
                                Text {
                                    objectName: "albumCountLine"
                                    width: parent.width
                                    text: root.album ? root.album.countLine : ""
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignLeft
                                    font.pixelSize: 12 * PyloKit.textScale
                                    color: root.paint.tertiary
                                }
                            }
                        }
                    }

                    ButtonPair {
                        width: head.width
                        labels: [play.label, shuffle.label]
                        AccentButton {
                            id: play
                            objectName: "albumPlay"
                            expand: true
                            label: (KitTexts.revision, KitTexts.text("commonPlay"))
                            onTapped: if (root.album) root.album.play()
                        }
                        GhostButton {
                            id: shuffle
                            objectName: "albumShuffle"
                            expand: true
                            label: (KitTexts.revision, KitTexts.text("commonShuffle"))
                            onTapped: if (root.album) root.album.shuffle()
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 8 }

        Repeater {
            objectName: "albumTracks"
            model: root.album ? root.album.tracks : null
            delegate: TrackRow {
                required property int index
                required trackId
                required title
                required artist
                required album
                required durationMs
                required coverPath
                required coverUrl
                required gradientStart
                required gradientEnd
                required current
                objectName: "albumTrack" + index
                width: detail.width
                queueSwipe: true
                onTapped: root.album.playFrom(index)
                hasMore: true
                onMoreRequested: TrackMenus.showSongMenuSheet(this, trackId, { hideAlbum: true })
                onContextRequested: (x, y) => TrackMenus.showTrackContextMenu(this, trackId, x, y, { hideAlbum: true })
            }
        }

        Item { width: 1; height: root.bottomSpace }
    }
}
