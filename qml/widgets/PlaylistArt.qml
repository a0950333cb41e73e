import QtQuick
import QtQuick.Window
import Pylo.Ui

// A playlist's own picture, shown whole and centred and never enlarged; without one, or when
// it no longer decodes, the tile of its fallback song.
Item {
    id: root

    property string coverPath
    property real size: 56
    property real radius: PyloRadius.thumb
    // The fallback song's tile.
    property bool hasTrack: false
    property string trackCoverPath
    property string trackCoverUrl
    property color gradientStart: "#555555"
    property color gradientEnd: "#333333"

    readonly property real ratio: Screen.devicePixelRatio
    readonly property bool ownShown: own.ready

    width: size
    height: size
    clip: true
    Accessible.ignored: true

    GaplessImage {
        id: own
        anchors.centerIn: parent
        width: Math.min(root.size, pictureWidth / root.ratio)
        height: Math.min(root.size, pictureHeight / root.ratio)
        visible: root.ownShown
        source: root.coverPath ? PyloArt.coverSource(root.coverPath, root.size, root.ratio) : ""
        fillMode: Image.PreserveAspectFit
    }

    ArtTile {
        visible: !root.ownShown
        size: root.size
        radius: root.radius
        hasTrack: root.hasTrack
        coverPath: root.trackCoverPath
        coverUrl: root.trackCoverUrl
        gradientStart: root.gradientStart
        gradientEnd: root.gradientEnd
    }
}
