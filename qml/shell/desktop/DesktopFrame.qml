import QtQuick
import Pylo.Ui

// The frame of a desktop-wide window: the side rail beside the page and the now-playing bar
// under it. `nav` is the navigation state; the page goes in as the frame's content.
Item {
    id: frame
    objectName: "desktopFrame"

    property QtObject nav
    default property alias content: page.data

    Item {
        id: page
        anchors.fill: parent
        anchors.bottomMargin: bar.height
    }

    DesktopNowPlayingBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        nav: frame.nav
    }
}
