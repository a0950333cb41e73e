import QtQuick
import Pylo
import Pylo.Ui

// The window a user lives in: the tab stacks inside the desktop frame from 840 px, above the
// bottom bar and under the floating mini player below that. The block of tab stacks is one
// item that moves between the two frames, so every page keeps its state across 840 px.
RootShellState {
    id: shell
    objectName: "rootShell"

    anchors.fill: parent
    windowWidth: width
    panelOpen: SheetStack.openCount > 0
    nowOrigin: !shell.desktop && miniSlot.shown ? miniSlot : null

    BottomChrome {
        id: chrome
        windowWidth: shell.width
        desktop: shell.desktop
        railWidth: shell.railWidth
        navLabels: shell.languageRevision >= 0 ? [shell.text("navHome"), shell.text("navLibrary"),
                                                   shell.text("screenSearch"), shell.text("navSocial"),
                                                   shell.text("navMore")] : []
    }

    // What stands around the toast, for its place above the chrome.
    QtObject {
        readonly property Binding desktop: Binding { target: ToastChrome; property: "desktop"; value: shell.desktop }
        readonly property Binding expanded: Binding { target: ToastChrome; property: "expanded"; value: shell.expanded }
        readonly property Binding nowPlaying: Binding {
            target: ToastChrome; property: "nowPlaying"; value: shell.nav !== null && shell.nav.screen === "now"
        }
        readonly property Binding desktopBar: Binding {
            target: ToastChrome; property: "nowPlayingBar"; value: shell.desktop ? desktopFrame.barHeight : 0
        }
        readonly property Binding mini: Binding { target: ToastChrome; property: "miniVisible"; value: miniSlot.shown }
        readonly property Binding navBar: Binding { target: ToastChrome; property: "navVisible"; value: bar.visible }
        readonly property Binding chromeScreen: Binding {
            target: ToastChrome; property: "chromeScreen"; value: shell.nav ? shell.nav.chromeScreen : "home"
        }
        readonly property Binding navGrowth: Binding { target: ToastChrome; property: "navGrowth"; value: chrome.navGrowth }
        readonly property Binding playerGrowth: Binding {
            target: ToastChrome; property: "playerGrowth"; value: chrome.playerGrowth
        }
        readonly property Binding place: Binding {
            target: ToastChrome; property: "place"
            value: shell.nav && shell.nav.current ? shell.nav.tab + "/" + shell.nav.current.id : ""
        }
    }

    TabLayers {
        id: pages
        objectName: "shellPages"
        parent: shell.desktop ? desktopSlot : compactSlot
        anchors.fill: parent
        shell: shell
    }

    DesktopFrame {
        id: desktopFrame
        objectName: "desktopShellFrame"
        anchors.fill: parent
        visible: shell.desktop
        nav: shell.nav
        railExpanded: shell.wideRail
        showBars: shell.desktopBars

        Item {
            id: desktopSlot
            anchors.fill: parent
        }
    }

    Item {
        id: compactFrame
        objectName: "compactFrame"
        anchors.fill: parent
        visible: !shell.desktop

        // The one pane of the fold-pane frame: on this system it always covers the window.
        Item {
            id: compactSlot
            anchors.fill: parent
        }

        Column {
            id: bottomColumn
            objectName: "miniPlayerGroup"
            x: 14
            width: parent.width - 28
            y: parent.height - chrome.playerBottom - height
            opacity: shell.miniGroupOpacity
            enabled: !shell.chromeInert
            Accessible.ignored: shell.chromeInert

            ChromeSlot {
                id: miniSlot
                width: parent.width
                shown: shell.miniShows && shell.hasSong

                MiniPlayer {
                    width: parent.width
                    nav: shell.nav
                }
            }
        }

        BottomBar {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
            y: parent.height - height + height * shell.barSlide
            visible: !shell.desktop && shell.nav !== null && shell.nav.navVisible
            enabled: !shell.chromeInert
            Accessible.ignored: shell.chromeInert
            shell: shell
            chrome: chrome
            behind: compactSlot
        }
    }

    // Files and folders dropped on the window from the file manager.
    MusicDropArea {
        anchors.fill: parent
    }

    // Every context menu and song sheet runs its actions here, which outlives the rows that asked.
    ContextMenuHost {
        objectName: "contextMenuHost"
        anchors.fill: parent
        actions: menuActions
        TrackActionsView { id: menuActions }
    }
}
