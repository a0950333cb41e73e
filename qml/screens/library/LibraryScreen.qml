import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui
import Pylo.Desktop

// The library tab's root page: header, now-playing card, tab strip and the body of the chosen
// tab, with the library's selection bar floating over the songs tab.
Item {
    id: root
    objectName: "libraryScreen"

    property QtObject nav
    property QtObject entry

    readonly property LibraryScreenState state: view.screen
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property int tabIndex: state ? state.tabIndex : 0
    // The room the selection bar takes at the bottom while it shows, for the songs list to keep
    // its last rows above it.
    readonly property real selectionClear: barSlot.shown ? barSlot.height + barSlot.bottomInset + 12 : 0

    // The selection menu for a right click on the row of `trackId`; `x`, `y` are in `item`.
    function showSelectionMenu(item, x, y, trackId) {
        if (!state)
            return
        state.bar.openMenuFor(trackId)
        const at = item.mapToItem(root, x, y)
        const menu = selectionMenu.createObject(root)
        menu.popup(at.x, at.y)
    }

    function showLibraryMenu() {
        SheetStack.showPyloSheet(libraryMenu)
    }

    LibraryView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    Component {
        id: libraryMenu
        SheetShell {
            id: sheet
            objectName: "libraryMenu"
            SheetOption {
                objectName: "librarySelectSongs"
                label: (KitTexts.revision, KitTexts.text("libSelectSongs"))
                leading: Component {
                    Item {
                        implicitWidth: 34
                        implicitHeight: 20
                        BundledSvgView {
                            width: 20
                            height: 20
                            asset: "glyphs/checklist.svg"
                            tint: PyloThemeScope.colours.ops.dim(0.7)
                        }
                    }
                }
                onPicked: {
                    SheetStack.close(sheet.sheetId, true)
                    if (root.state)
                        root.state.selectSongs()
                }
            }
        }
    }

    Component {
        id: selectionMenu
        Menu {
            id: menu
            objectName: "selectionMenu"
            readonly property SelectionBarState bar: root.state ? root.state.bar : null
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
                objectName: "selectionMenuSelectAll"
                visible: menu.bar !== null && menu.bar.selectAllShown
                height: visible ? implicitHeight : 0
                text: (KitTexts.revision, menu.bar && menu.bar.menuSelectsNone ? KitTexts.text("sbSelectNone")
                                                                              : KitTexts.text("sbSelectAll"))
                onTriggered: menu.bar.menuToggleAll()
            }
            MenuItem {
                objectName: "selectionMenuDone"
                text: (KitTexts.revision, KitTexts.text("tfDone"))
                onTriggered: menu.bar.done()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PyloHeader {
            id: header
            objectName: "libraryHeader"
            Layout.fillWidth: true
            title: ScreenTitle {
                objectName: "libraryTitle"
                text: (KitTexts.revision, KitTexts.text("navLibrary"))
                font: PyloType.display
            }
            actions: Row {
                spacing: 4
                CircleIconButton {
                    objectName: "libraryShuffle"
                    icon: "glyphs/shuffle.svg"
                    label: (KitTexts.revision, KitTexts.text("commonShuffle"))
                    onTapped: if (root.state) root.state.shuffleTab()
                }
                CircleIconButton {
                    objectName: "librarySearch"
                    icon: "glyphs/nav_search.svg"
                    label: (KitTexts.revision, KitTexts.text("screenSearch"))
                    shortcutKey: DesktopChrome.searchKey
                    onTapped: if (root.nav) root.nav.goSearch()
                }
                CircleIconButton {
                    objectName: "libraryMore"
                    icon: "glyphs/more.svg"
                    label: (KitTexts.revision, KitTexts.text("cmnMoreOptions"))
                    onTapped: root.showLibraryMenu()
                }
            }
        }

        LibraryNowPlayingCard {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            nav: root.nav
            screen: root.state
            desktop: root.desktop
        }

        LibraryTabStrip {
            id: strip
            Layout.fillWidth: true
            screen: root.state
            nav: root.nav
        }

        PyloDivider { Layout.fillWidth: true }

        Item {
            id: bodySlot
            objectName: "libraryTabBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // 0 to 1 over a switch: the old body fades out in the first half, the new one in.
            property real c: 1
            property int direction: 1
            property int showing: root.tabIndex
            readonly property real t: root.state ? root.state.switchOpacity(c) : 1

            Connections {
                target: root
                function onTabIndexChanged() { bodySlot.follow(root.tabIndex) }
            }

            function follow(tab) {
                if (PyloMotion.reduced) {
                    switcher.stop()
                    c = 1
                    showing = tab
                    return
                }
                direction = showing < tab ? 1 : -1
                switcher.stop()
                c = root.state ? root.state.switchStart(c) : 0
                switcher.start()
            }

            onCChanged: if (c >= 0.5 && showing !== root.tabIndex) showing = root.tabIndex

            NumberAnimation {
                id: switcher
                target: bodySlot
                property: "c"
                to: 1
                duration: PyloMotion.base * (1 - bodySlot.c)
            }

            Loader {
                id: body
                objectName: "libraryTabLoader"
                width: parent.width
                height: parent.height
                opacity: bodySlot.t
                x: root.state ? root.state.switchShift(bodySlot.c, bodySlot.direction) : 0
                layer.enabled: bodySlot.c < 1
                sourceComponent: [songsTab, albumsTab, artistsTab, playlistsTab][bodySlot.showing]
            }
        }
    }

    Component { id: songsTab; SongsTab { nav: root.nav; screen: root } }
    Component { id: albumsTab; AlbumsTab { nav: root.nav; screen: root } }
    Component { id: artistsTab; ArtistsTab { nav: root.nav; screen: root } }
    Component { id: playlistsTab; PlaylistsTab { nav: root.nav; screen: root } }

    ChromeSlot {
        id: barSlot
        objectName: "librarySelectionSlot"
        x: 14
        width: parent.width - 28
        y: parent.height - height - bottomInset
        shown: root.state !== null && root.state.barShown
        // Where floating overlays stand: the mini player's distance from the bottom in a compact window.
        readonly property real bottomInset: DesktopChrome.overlayBottomInset(root.desktop, chrome.playerBottom)

        SelectionBar {
            width: barSlot.width
            bar: root.state ? root.state.bar : null
        }
    }
}
