import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// One artist of the library: picture, rating, albums rail and every song.
Item {
    id: root
    objectName: "artistScreen"

    property QtObject nav
    property QtObject entry
    // The space kept clear of the mini player.
    readonly property real bottomSpace: chrome.clearPlayer

    readonly property ArtistPageState artist: view.state
    readonly property bool found: artist !== null && artist.found
    readonly property var paint: PyloThemeScope.colours
    // A rail tile: cover, two lines of text.
    readonly property real railHeight: 160 * PyloKit.textScale

    ArtistPageView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }
    Binding {
        target: root.artist
        when: root.artist !== null
        property: "name"
        value: root.entry && root.entry.artist ? root.entry.artist : ""
    }

    // Not found: the page keeps a back button of its own.
    Item {
        objectName: "artistNotFound"
        anchors.fill: parent
        visible: root.artist !== null && !root.found
        PyloHeader {
            id: missingHeader
            width: parent.width
            back: PyloBackButton {
                objectName: "artistNotFoundBack"
                onTapped: if (root.nav) root.nav.pop()
            }
            title: SectionLabel { text: (KitTexts.revision, KitTexts.text("artArtist")) }
        }
        EmptyState {
            anchors { left: parent.left; right: parent.right; top: missingHeader.bottom; bottom: parent.bottom }
            icon: "\u263A"
            title: (KitTexts.revision, KitTexts.text("artNotFound"))
            textScale: PyloKit.textScale
        }
    }

    DetailScroll {
        id: detail
        objectName: "artistDetail"
        anchors.fill: parent
        visible: root.found
        eyebrow: (KitTexts.revision, KitTexts.text("artArtist"))
        title: root.artist ? root.artist.title : ""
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
                        PyloKit.widestWord(root.artist ? root.artist.title : "", titleText.font)
                    // The picture stands alone above when a word of the name cannot fit beside it.
                    readonly property bool stacked: titleWidest > width - 104 - 16 - 40
                    x: 24
                    width: parent.width - 48
                    spacing: 16

                    Flow {
                        width: head.width
                        spacing: 16
                        Item {
                            width: 104
                            height: 104
                            BoxShadow {
                                anchors.fill: parent
                                radius: 52
                                shadows: root.paint.shadowFloat
                            }
                            ArtTile {
                                size: 104
                                radius: 52
                                coverPath: root.artist ? root.artist.coverPath : ""
                                coverUrl: root.artist ? root.artist.coverUrl : ""
                                gradientStart: root.artist ? root.artist.gradientStart : "#555555"
                                gradientEnd: root.artist ? root.artist.gradientEnd : "#333333"
                            }
                        }
                        Row {
                            width: head.stacked ? head.width : head.width - 104 - 16
                            height: head.stacked ? implicitHeight : 104
                            Column {
                                width: parent.width - like.width
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    id: titleText
                                    objectName: "artistTitle"
                                    width: parent.width
                                    text: root.artist ? root.artist.title : ""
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
                                Item { width: 1; height: 5 }
                                Text {
                                    objectName: "artistCountLine"
                                    width: parent.width
                                    text: root.artist ? root.artist.countLine : ""
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignLeft
                                    font.pixelSize: 12 * PyloKit.textScale
                                    color: root.paint.secondary
                                }
                            }
                            Pressable {
                                id: like
                                objectName: "artistLike"
                                anchors.verticalCenter: parent.verticalCenter
                                implicitWidth: 40
                                implicitHeight: 44
                                pressedScale: 0.88
                                fill: root.paint.fill10
                                radius: PyloRadius.thumb
                                semanticLabel: root.artist ? root.artist.likeLabel : ""
                                semanticButton: true
                                onTapped: if (root.artist) root.artist.toggleLike()
                                BundledSvgView {
                                    x: 8
                                    y: 10
                                    width: 24
                                    height: 24
                                    readonly property bool liked: root.artist !== null && root.artist.liked
                                    asset: liked ? "glyphs/heart.svg" : "glyphs/heart_outline.svg"
                                    tint: liked ? PyloContext.accent : root.paint.text
                                    opacity: liked ? 1 : 0.5
                                }
                            }
                        }
                    }

                    ButtonPair {
                        width: head.width
                        labels: [play.label, shuffle.label]
                        AccentButton {
                            id: play
                            objectName: "artistPlay"
                            expand: true
                            label: (KitTexts.revision, KitTexts.text("commonPlay"))
                            onTapped: if (root.artist) root.artist.play()
                        }
                        GhostButton {
                            id: shuffle
                            objectName: "artistShuffle"
                            expand: true
                            label: (KitTexts.revision, KitTexts.text("commonShuffle"))
                            onTapped: if (root.artist) root.artist.shuffle()
                        }
                    }

                    Flow {
                        width: head.width
                        spacing: 16
                        SectionLabel {
                            text: (KitTexts.revision, KitTexts.text("artRating"))
                            height: stars.height
                            verticalAlignment: Text.AlignVCenter
                        }
                        StarRating {
                            id: stars
                            objectName: "artistStars"
                            starSize: 22
                            value: root.artist ? root.artist.stars : -1
                            onPicked: (value) => { if (root.artist) root.artist.pickStars(value) }
                            onCleared: if (root.artist) root.artist.clearStars()
                        }
                    }
                }
            }
        }

        SectionLabel {
            x: 24
            topPadding: 16
            bottomPadding: 8
            text: (KitTexts.revision, KitTexts.text("secAlbums"))
        }

        MouseDragScroll {
            id: rail
            objectName: "artistAlbums"
            width: detail.width
            height: root.railHeight
            leftMargin: 24
            rightMargin: 24
            spacing: 14
            clip: true
            model: root.artist ? root.artist.albums : null
            delegate: Pressable {
                id: tile
                required property int index
                required property string name
                required property string albumArtist
                required property string trackCountText
                required property string coverPath
                required property string coverUrl
                required property color gradientStart
                required property color gradientEnd
                objectName: "artistAlbum" + index
                width: 110
                height: rail.height
                pressedScale: 0.97
                radius: PyloRadius.tile
                semanticLabel: name
                semanticButton: true
                onTapped: if (root.nav) root.nav.openAlbum(name, albumArtist)
                onMenuRequested: (position) => {
                    const local = mapFromGlobal(position.x, position.y)
                    TrackMenus.showAlbumContextMenu(this, name, albumArtist, local.x, local.y)
                }
                ArtTile {
                    id: tileCover
                    size: 110
                    radius: PyloRadius.tile
                    coverPath: tile.coverPath
                    coverUrl: tile.coverUrl
                    gradientStart: tile.gradientStart
                    gradientEnd: tile.gradientEnd
                }
                Text {
                    id: tileName
                    y: tileCover.height + 7
                    width: 110
                    text: tile.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 14 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    color: root.paint.text
                    Accessible.ignored: true
                }
                Text {
                    y: tileName.y + tileName.height
                    width: 110
                    text: tile.trackCountText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                    Accessible.ignored: true
                }
            }
        }

        SectionLabel {
            x: 24
            topPadding: 16
            bottomPadding: 8
            text: (KitTexts.revision, KitTexts.text("artAllSongs"))
        }

        Repeater {
            objectName: "artistTracks"
            model: root.artist ? root.artist.tracks : null
            delegate: TrackRow {
                required property int index
                required trackId
                required title
                required artist
                required album
                required subtitle
                required durationMs
                required coverPath
                required coverUrl
                required gradientStart
                required gradientEnd
                required current
                objectName: "artistTrack" + index
                width: detail.width
                playing: root.artist !== null && root.artist.songPlaying
                queueSwipe: true
                onTapped: root.artist.playFrom(index)
                hasMore: true
                onMoreRequested: TrackMenus.showSongMenuSheet(this, trackId, { hideArtist: true })
                onContextRequested: (x, y) => TrackMenus.showTrackContextMenu(this, trackId, x, y, { hideArtist: true })
            }
        }

        Item { width: 1; height: root.bottomSpace }
    }
}
