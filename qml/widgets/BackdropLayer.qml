import QtQuick
import Pylo
import Pylo.Ui

// The page backdrop: the picture (its focal point kept in view) or the gradient, the
// vignette of a photo, and the page colour's scrim that keeps the words readable. While a
// new picture loads the one before stays on screen.
Item {
    id: root

    // What to paint: the app's backdrop, or a look of its own (the backdrop editor's preview).
    property PageBackdrop look: PageBackdrop
    // A picture baked in memory, shown in place of the look's picture file while it is there.
    property var baked: null
    property bool animate: true
    property color page: PyloColors.bg
    readonly property int side: PageBackdrop.pictureSide(width, height, Screen.devicePixelRatio)
    readonly property Image shownPicture: next.status === Image.Ready ? next : held

    visible: look.shown
    Accessible.ignored: true

    Image {
        id: held
        readonly property rect place: PageBackdrop.coverRect(root.width, root.height, implicitWidth, implicitHeight,
                                                             root.look.focalX, root.look.focalY)
        visible: !bakedPicture.ready && next.status !== Image.Ready && status === Image.Ready
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        sourceSize.width: root.side
        sourceSize.height: root.side
        asynchronous: true
    }
    Image {
        id: next
        readonly property rect place: PageBackdrop.coverRect(root.width, root.height, implicitWidth, implicitHeight,
                                                             root.look.focalX, root.look.focalY)
        visible: !bakedPicture.ready && status === Image.Ready
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        source: root.look.picture
        sourceSize.width: root.side
        sourceSize.height: root.side
        asynchronous: true
        onStatusChanged: if (status === Image.Ready) held.source = source
    }
    BackdropPictureItem {
        id: bakedPicture
        anchors.fill: parent
        visible: ready && root.look.picture.toString() !== ""
        picture: root.baked
        focalX: root.look.focalX
        focalY: root.look.focalY
    }

    BackdropGradientItem {
        anchors.fill: parent
        visible: root.look.gradientShown
        colours: root.look.gradientColours
        kind: root.look.gradientKind
        angle: root.look.gradientAngle
        moving: root.animate && root.look.moving && visible
    }

    BackdropVignetteItem {
        anchors.fill: parent
        visible: strength > 0
        strength: root.look.vignette
    }

    Rectangle {
        anchors.fill: parent
        color: root.page
        opacity: root.look.scrim
    }
}
