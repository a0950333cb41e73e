import QtQuick
import Pylo
import Pylo.Ui

// The page backdrop: the picture (its focal point kept in view) or the gradient, the
// vignette of a photo, and the page colour's scrim that keeps the words readable. While a
// new picture loads the one before stays on screen.
Item {
    id: root

    property color page: PyloColors.bg
    readonly property int side: PageBackdrop.pictureSide(width, height, Screen.devicePixelRatio)
    readonly property Image shownPicture: next.status === Image.Ready ? next : held

    visible: PageBackdrop.shown
    Accessible.ignored: true

    Image {
        id: held
        readonly property rect place: PageBackdrop.coverRect(root.width, root.height, implicitWidth, implicitHeight,
                                                             PageBackdrop.focalX, PageBackdrop.focalY)
        visible: next.status !== Image.Ready && status === Image.Ready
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
                                                             PageBackdrop.focalX, PageBackdrop.focalY)
        visible: status === Image.Ready
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        source: PageBackdrop.picture
        sourceSize.width: root.side
        sourceSize.height: root.side
        asynchronous: true
        onStatusChanged: if (status === Image.Ready) held.source = source
    }

    BackdropGradientItem {
        anchors.fill: parent
        visible: PageBackdrop.gradientShown
        colours: PageBackdrop.gradientColours
        kind: PageBackdrop.gradientKind
        angle: PageBackdrop.gradientAngle
        moving: PageBackdrop.moving && visible
    }

    BackdropVignetteItem {
        anchors.fill: parent
        visible: strength > 0
        strength: PageBackdrop.vignette
    }

    Rectangle {
        anchors.fill: parent
        color: root.page
        opacity: PageBackdrop.scrim
    }
}
