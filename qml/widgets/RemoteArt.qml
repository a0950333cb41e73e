import QtQuick
import QtQuick.Window
import Pylo.Ui

// A web picture in a square: filling it, or whole and centred when it is much smaller than
// the square. A failed picture leaves the box empty, so the caller's background shows.
Item {
    id: root

    property string url
    property real size: 56
    // The corners the picture is cut with, to match the tile it lies on.
    property real radius: 0

    readonly property real ratio: Screen.devicePixelRatio
    readonly property bool shown: picture.ready
    // The decoded picture's own pixel width decides whether it counts as small.
    readonly property real smallSide: picture.ready ? PyloArt.smallSide(picture.pictureWidth, size, ratio, url) : 0

    width: size
    height: size
    Accessible.ignored: true

    GaplessImage {
        id: picture
        anchors.centerIn: parent
        width: root.smallSide > 0 ? root.smallSide : root.size
        height: width
        source: PyloArt.coverSource(root.url, root.size, root.ratio, root.radius)
        fillMode: root.smallSide > 0 ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        visible: ready
        clip: true
    }
}
