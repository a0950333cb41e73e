import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui
import Pylo.Desktop

// One playlist, or the liked songs for the id -1: the header with its banners about missing
// songs and Play and Shuffle, one line per entry, and the selection bar while selecting.
Item {
    id: root
    objectName: "playlistScreen"

    property QtObject nav
    property QtObject entry

    readonly property PlaylistScreenState page: view.state
    readonly property bool found: page !== null && page.found
    readonly property bool liked: page !== null && page.liked
    readonly property bool selecting: page !== null && page.selecting
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property var paint: PyloThemeScope.colours

    // The selection menu for a right click on the row of `trackId`; `x`, `y` are in `item`.
    function showSelectionMenu(item, x, y, trackId) {
        if (!page)
            return
        page.bar.openMenuFor(trackId)
        const at = item.mapToItem(root, x, y)
        const menu = selectionMenu.createObject(root)
        menu.popup(at.x, at.y)
    }

    PlaylistScreenView { id: view }
    Binding {
        target: root.page
        when: root.page !== null
        property: "playlistId"
        value: root.entry && root.entry.playlistId !== undefined && root.entry.playlistId !== null
               ? root.entry.playlistId : 0
    }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    EmptyState {
        objectName: "playlistNotFound"
        anchors.fill: parent
        visible: root.page !== null && !root.found
        icon: "\u266B"
        title: (KitTexts.revision, KitTexts.text("spPlaylistNotFound"))
        textScale: PyloKit.textScale
    }

    DetailScroll {
        id: detail
        objectName: "playlistDetail"
        anchors.fill: parent
        // While selecting, the floating selection bar holds the bottom: no row lies under it.
        anchors.bottomMargin: root.selecting ? chrome.clearSelection : 0
        visible: root.found
        eyebrow: (KitTexts.revision, KitTexts.text("commonPlaylistWord"))
        title: root.page ? root.page.title : ""
        onBack: if (root.nav) root.nav.pop()

        actions: Component {
            CircleIconButton {
                objectName: root.liked ? "playlistSelect" : "playlistMore"
                label: (KitTexts.revision, KitTexts.text(root.liked ? "commonSelect" : "cmnMoreOptions"))
                tooltip: label
                icon: root.liked ? "glyphs/checklist.svg" : "glyphs/more.svg"
                size: 36
                iconSize: 18
                onTapped: {
                    if (root.liked)
                        root.page.startSelection()
                    else
                        PlaylistPages.showMenu(root, root.page.playlistId, root)
                }
            }
        }

        header: Component {
            PlaylistHeader {
                page: root.page
                screen: root
            }
        }

        Item { width: 1; height: 8 }

        Repeater {
            objectName: "playlistLines"
            model: root.page && root.page.listShown ? root.page.lines : null
            delegate: PlaylistLine {
                width: detail.width
                page: root.page
                screen: root
                selecting: root.selecting
                desktop: root.desktop
            }
        }

        EmptyState {
            objectName: "playlistEmpty"
            visible: root.page !== null && root.found && !root.page.listShown
            width: detail.width
            height: Math.max(320, detail.height - 360)
            icon: root.liked ? "\u2661" : "\u266B"
            title: root.page ? root.page.emptyTitle : ""
            body: root.page ? root.page.emptyBody : ""
            actionLabel: root.page ? root.page.emptyAction : ""
            action: root.page && root.page.emptyAction.length > 0 ? function() { root.page.emptyActionTapped() } : null
            textScale: PyloKit.textScale
        }

        SuggestionList {
            width: detail.width
            visible: root.page !== null && root.page.listShown && !root.liked
            playlistId: visible ? root.page.playlistId : 0
        }

        Item { width: 1; height: root.selecting ? 0 : chrome.clearPlayer }
    }

    // Songs dragged from the file manager onto the page join the playlist.
    DropZone {
        id: dropZone
        objectName: "playlistDropZone"
        anchors.fill: parent
        visible: root.found
        label: root.page ? root.page.dropHint : ""
        onDropped: (files, skipped) => root.page.dropFiles(files, skipped)

        DropHint {
            anchors.fill: parent
            visible: dropZone.hovered
            label: dropZone.label
        }
    }

    Component {
        id: selectionMenu
        Menu {
            id: menu
            objectName: "playlistSelectionMenu"
            readonly property SelectionBarState bar: root.page ? root.page.bar : null
            onClosed: destroy()

            Instantiator {
                model: menu.bar ? menu.bar.actions : []
                delegate: MenuItem {
                    required property var modelData
                    required property int index
                    text: modelData.menuLabel
                    icon.source: "qrc:/pylo/" + modelData.icon
                    icon.width: 20
                    icon.height: 20
                    icon.color: modelData.danger ? PyloThemeScope.colours.dangerText : palette.windowText
                    palette.windowText: modelData.danger ? PyloThemeScope.colours.dangerText : menu.palette.windowText
                    onTriggered: menu.bar.runAction(index)
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
            MenuSeparator { implicitHeight: 8 }
            MenuItem {
                visible: menu.bar !== null && menu.bar.selectAllShown
                height: visible ? implicitHeight : 0
                text: (KitTexts.revision, menu.bar && menu.bar.menuSelectsNone ? KitTexts.text("sbSelectNone")
                                                                              : KitTexts.text("sbSelectAll"))
                onTriggered: menu.bar.menuToggleAll()
            }
            MenuItem {
                text: (KitTexts.revision, KitTexts.text("tfDone"))
                onTriggered: menu.bar.done()
            }
        }
    }

    ChromeSlot {
        id: barSlot
        objectName: "playlistSelectionSlot"
        x: 14
        width: parent.width - 28
        y: parent.height - height - bottomInset
        shown: root.selecting
        readonly property real bottomInset: DesktopChrome.overlayBottomInset(root.desktop, chrome.playerBottom)

        SelectionBar {
            width: barSlot.width
            bar: root.page ? root.page.bar : null
        }
    }
}
