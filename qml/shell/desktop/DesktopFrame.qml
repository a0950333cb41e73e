import QtQuick
import Pylo.Ui
import Pylo.Desktop

// The frame of a desktop-wide window: the side rail beside the page, and the now-playing bar
// under the page while `showBars`. `nav` is the navigation state; the page goes in as the
// frame's content. The root shell decides the rail's width and whether the bars show.
Item {
    id: frame
    objectName: "desktopFrame"

    property QtObject nav
    property bool railExpanded: width >= 1100
    property bool showBars: true
    // How much of the window's foot the now-playing bar takes; toasts float above it.
    readonly property real barHeight: bar.visible ? bar.height : 0
    default property alias content: page.data

    LayoutMirroring.childrenInherit: true

    // The tray menu's settings item.
    Connections {
        target: DesktopChrome
        function onSettingsRequested() {
            if (frame.nav)
                frame.nav.openUtil("settings", false)
        }
    }

    PyloSideRail {
        id: rail
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        nav: frame.nav
        expanded: frame.railExpanded
    }

    Item {
        id: page
        objectName: "desktopPage"
        anchors.left: rail.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.visible ? bar.top : parent.bottom
        clip: true
    }

    DesktopNowPlayingBar {
        id: bar
        anchors.left: rail.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight
        visible: frame.showBars
        nav: frame.nav
    }
}
