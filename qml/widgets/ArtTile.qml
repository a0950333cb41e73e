import QtQuick
import QtQuick.Window
import Pylo.Ui

// A song's square cover: the picture on disk, else the web picture over the song's gradient,
// else the gradient alone, with the glyph of what it stands for when one is given; never empty.
Item {
    id: root

    property bool hasTrack: true
    property string coverPath
    property string coverUrl
    property color gradientStart: "#555555"
    property color gradientEnd: "#333333"
    property real size: 56
    property real radius: PyloRadius.thumb
    // Drawn over the gradient while no picture shows ("glyphs/..."); none by default.
    property string glyph
    readonly property bool pictureShown: onDisk.visible || (remote.visible && remote.shown)

    readonly property real ratio: Screen.devicePixelRatio

    width: size
    height: size
    clip: true
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        visible: !root.hasTrack
        color: PyloThemeScope.colours.fill6
    }

    CoverGradient {
        anchors.fill: parent
        radius: root.radius
        visible: root.hasTrack
        from: root.gradientStart
        to: root.gradientEnd
    }

    GaplessImage {
        id: onDisk
        objectName: "coverOnDisk"
        anchors.fill: parent
        visible: ready
        source: root.hasTrack && root.coverPath ? PyloArt.coverSource(root.coverPath, root.size, root.ratio, root.radius) : ""
    }

    RemoteArt {
        id: remote
        anchors.fill: parent
        visible: root.hasTrack && !onDisk.visible && root.coverUrl !== ""
        url: root.coverUrl
        size: root.size
        radius: root.radius
    }

    BundledSvgView {
        objectName: "artGlyph"
        anchors.centerIn: parent
        width: Math.round(root.size * 0.42)
        height: width
        visible: root.glyph !== "" && root.hasTrack && !root.pictureShown
        asset: root.glyph
        tint: PyloThemeScope.colours.ops.inkOn(root.gradientStart)
        opacity: 0.8
    }
}
