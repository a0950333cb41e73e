import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// The songs a media-server account brought in, in the server's order: a tap queues them all
// from that song.
Rectangle {
    id: root
    objectName: "serverSongsScreen"

    property QtObject nav
    property QtObject entry

    readonly property ServerSongsState songs: view.state
    readonly property var paint: PyloThemeScope.colours

    color: PageBackdrop.shown ? "transparent" : paint.bg

    ServerSongsView {
        id: view
        server: root.entry && root.entry.server ? root.entry.server : ""
    }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }

    PyloHeader {
        id: header
        objectName: "serverSongsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "serverSongsBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: root.songs ? (KitTexts.revision, root.songs.title) : ""
        }
    }

    Text {
        id: subtitle
        objectName: "serverSongsSubtitle"
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: 24; rightMargin: 24 }
        text: root.songs ? (KitTexts.revision, root.songs.subtitle) : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: list
        objectName: "serverSongsList"
        anchors { left: parent.left; right: parent.right; top: subtitle.bottom; bottom: parent.bottom; topMargin: 8 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.songs ? root.songs.songs : null
        bottomMargin: chrome.clearPlayer
        Accessible.role: Accessible.List
        Accessible.name: root.songs ? root.songs.title : ""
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
            objectName: "serverSong" + index
            width: list.width
            onTapped: root.songs.playFrom(index)
            hasMore: true
            onMoreRequested: TrackMenus.showSongMenuSheet(this, trackId, {})
            onContextRequested: (x, y) => TrackMenus.showTrackContextMenu(this, trackId, x, y, {})
        }
    }
}
