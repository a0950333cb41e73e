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

    implicitHeight: shown ? card.implicitHeight : 0
    visible: shown

    NowPlaying {
        id: link
    }

    MiniPlayerCard {
        id: card
        width: root.width
        title: root.now ? root.now.title : ""
        artist: root.now ? root.now.artist : ""
        coverPath: root.now ? root.now.art.coverPath || "" : ""
        coverUrl: root.now ? root.now.art.coverUrl || "" : ""
        gradientStart: root.now ? root.now.art.gradientStart || root.paint.miniPlayer : root.paint.miniPlayer
        gradientEnd: root.now ? root.now.art.gradientEnd || root.paint.miniPlayer : root.paint.miniPlayer
        hasTrack: root.shown
        playing: root.now !== null && root.now.playing
        onOpened: if (root.nav) root.nav.openNow()
        onToggled: root.now.toggle()
        onNextAsked: root.now.next()
        // A secondary click or the keyboard's menu command opens the song's menu.
        onMenuRequested: (position) => {
            if (!root.now || root.now.trackId === "") return
            const local = card.mapFromGlobal(position.x, position.y)
            TrackMenus.showTrackContextMenu(card, root.now.trackId, local.x, local.y)
        }
    }
}
