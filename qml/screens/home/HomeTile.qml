import QtQuick
import Pylo
import Pylo.Ui

// A rail tile: the cover (with its badge band when given), then the title and the subtitle.
Pressable {
    id: root

    property var tile
    property bool titled: true
    // The songs of its context menu, asked when it opens.
    property var menuTracks: function() { return [] }
    // The group menu's artist and pin, asked when it opens.
    property var menuOptions: function() { return ({}) }
    // Only a pinned tile answers a long press (others keep their tap when held).
    property bool unpins: false
    signal unpinRequested()
    readonly property var paint: PyloThemeScope.colours

    width: 118
    height: column.implicitHeight
    pressedScale: 0.97
    radius: PyloRadius.tile
    onMenuRequested: (position) => {
        const ids = root.menuTracks()
        if (ids.length === 0) return
        const local = mapFromGlobal(position.x, position.y)
        if (root.tile.song) TrackMenus.showTrackContextMenu(this, ids[0], local.x, local.y)
        else TrackMenus.showTracksContextMenu(this, ids, local.x, local.y, root.menuOptions())
    }
    Component.onCompleted: if (root.unpins) root.longPressed.connect(root.unpinRequested)
    semanticLabel: tile ? [tile.badge, tile.title, tile.subtitle, tile.reason].filter(function(t) { return t && t.length > 0 }).join(", ") : ""

    Column {
        id: column
        width: 118
        spacing: 7

        Item {
            width: 118
            height: 118
            PlaylistArt {
                anchors.fill: parent
                size: 118
                radius: root.tile ? root.tile.radius : 16
                coverPath: root.tile ? root.tile.coverPath : ""
                hasTrack: root.tile ? root.tile.hasTrack : false
                trackCoverPath: root.tile ? root.tile.trackCoverPath : ""
                trackCoverUrl: root.tile ? root.tile.trackCoverUrl : ""
                gradientStart: root.tile ? root.tile.gradientStart : "#555555"
                gradientEnd: root.tile ? root.tile.gradientEnd : "#333333"
            }
            Rectangle {
                visible: root.tile && root.tile.badge.length > 0
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: badgeText.implicitHeight + 16
                color: "#8C0A0A0C"
                Text {
                    id: badgeText
                    anchors { fill: parent; margins: 8 }
                    text: root.tile ? root.tile.badge : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 0.5
                    color: "#FFF2EDE4"
                    Accessible.ignored: true
                }
            }
        }
        Text {
            width: 118
            visible: root.titled && root.tile && root.tile.title.length > 0
            horizontalAlignment: root.tile && root.tile.centred ? Text.AlignHCenter : Text.AlignLeft
            text: root.tile ? root.tile.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: PyloKit.textScale > 1.3 ? 2 : 1
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: root.paint.text
            Accessible.ignored: true
        }
        Text {
            width: 118
            horizontalAlignment: root.tile && root.tile.centred ? Text.AlignHCenter : Text.AlignLeft
            text: root.tile ? root.tile.subtitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.ignored: true
        }
        // Why a suggestion is there.
        Text {
            width: 118
            visible: !!root.tile && !!root.tile.reason
            text: visible ? root.tile.reason : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 11 * PyloKit.textScale
            color: root.paint.tertiary
            Accessible.ignored: true
        }
    }
}
