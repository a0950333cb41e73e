import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The library's playlists tab: what the user has filed. `screen` is the library screen, which
// hosts the selection bar and its menu. The buttons to make and import a playlist, the liked
// songs, the smart playlists, the playlists outside folders, then each folder.
Item {
    id: root
    objectName: "playlistsTab"

    property QtObject nav
    property Item screen

    readonly property PlaylistsTabState tab: view.tab
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    PlaylistsView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    // The playlist row's menu: rename, details (cover, description, folder), delete.
    function playlistMenu(row) {
        const texts = KitTexts
        KitDialogs.showPyloActionSheet([
            { icon: "glyphs/menu_pencil.svg", label: texts.text("commonRename"), value: "rename" },
            { icon: "glyphs/menu_info.svg", label: texts.text("libPlaylistDetails"), value: "details" },
            { icon: "glyphs/trash.svg", label: texts.text("commonDelete"), value: "delete", destructive: true }
        ], row.name, function(choice) {
            if (!root.tab) return
            if (choice === "rename") {
                KitDialogs.showPyloTextPrompt(texts.text("commonSave"), texts.text("libRenamePlaylist"), function(name) {
                    if (name !== undefined && root.tab) root.tab.renamePlaylist(row.id, name)
                }, { initial: row.name })
            } else if (choice === "details") {
                PlaylistPages.showDetails(root, row.id)
            } else if (choice === "delete") {
                KitDialogs.showPyloConfirm(texts.text("commonDelete"), texts.text("libDeletePlaylistBody"),
                                           root.tab.deleteTitle(row.name), function(confirmed) {
                    if (confirmed && root.tab) root.tab.deletePlaylist(row.id)
                }, true)
            }
        })
    }

    // The folder header's menu: rename, remove (its playlists go back to the top).
    function folderMenu(name) {
        const texts = KitTexts
        KitDialogs.showPyloActionSheet([
            { icon: "glyphs/menu_pencil.svg", label: texts.text("libRenameFolder"), value: "rename" },
            { icon: "glyphs/menu_remove_circle.svg", label: texts.text("libRemoveFolder"), value: "remove" }
        ], name, function(choice) {
            if (!root.tab) return
            if (choice === "rename") {
                KitDialogs.showPyloTextPrompt(texts.text("commonSave"), texts.text("libRenameFolder"), function(text) {
                    if (text !== undefined && root.tab) root.tab.renameFolder(name, text)
                }, { initial: name })
            } else if (choice === "remove") {
                KitDialogs.showPyloConfirm(texts.text("commonRemove"), texts.text("libRemoveFolderBody"),
                                           root.tab.removeTitle(name), function(confirmed) {
                    if (confirmed && root.tab) root.tab.removeFolder(name)
                })
            }
        })
    }

    function newPlaylist() {
        KitDialogs.showCreatePlaylistPrompt(function(name) {
            if (name === undefined || !root.tab || !root.visible) return
            const id = root.tab.createPlaylist(name)
            if (root.nav) root.nav.openPlaylist(id)
        })
    }

    Flickable {
        id: list
        objectName: "playlistsList"
        anchors.fill: parent
        contentHeight: column.implicitHeight + chrome.clearNav
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ListScrollbar {}

        Column {
            id: column
            width: list.width
            topPadding: 16

            ButtonPair {
                objectName: "playlistsCreate"
                x: 24
                width: column.width - 48
                labels: [newButton.label, importButton.label]
                TextButton {
                    id: newButton
                    objectName: "playlistsNew"
                    expand: true
                    radius: PyloRadius.tile
                    label: (KitTexts.revision, KitTexts.text("libNewPlaylist"))
                    inkColor: PyloContext.accentText
                    fillColor: root.paint.ops.wash(PyloContext.accent, 0.06)
                    onTapped: root.newPlaylist()
                    Rectangle {
                        anchors.fill: parent
                        radius: PyloRadius.tile
                        color: "transparent"
                        border.width: 1.5
                        border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.55)
                    }
                }
                TextButton {
                    id: importButton
                    objectName: "playlistsImport"
                    expand: true
                    radius: PyloRadius.tile
                    label: (KitTexts.revision, KitTexts.text("libImportPlaylist"))
                    inkColor: root.paint.secondary
                    fillColor: "transparent"
                    onTapped: PlaylistSheets.startPlaylistImport(importButton)
                    Rectangle {
                        anchors.fill: parent
                        radius: PyloRadius.tile
                        color: "transparent"
                        border.width: 1.5
                        border.color: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.35)
                    }
                }
            }

            Item { width: 1; height: 8 }

            Pressable {
                id: liked
                objectName: "playlistsLiked"
                width: column.width
                implicitHeight: likedRow.implicitHeight + 16
                pressedScale: 0.985
                semanticLabel: (KitTexts.revision, KitTexts.text("libLikedSongs"))
                Accessible.description: root.tab ? root.tab.likedLine : ""
                onTapped: if (root.nav) root.nav.openPlaylist(-1)

                RowLayout {
                    id: likedRow
                    x: 24
                    y: 8
                    width: liked.width - 48
                    spacing: 14

                    Rectangle {
                        implicitWidth: 52
                        implicitHeight: 52
                        radius: PyloRadius.control
                        color: root.paint.fill10
                        BundledSvgView {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            asset: "glyphs/heart.svg"
                            tint: root.paint.text
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: (KitTexts.revision, KitTexts.text("libLikedSongs"))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.family: root.paint.headingFamily
                            font.pixelSize: 15 * PyloKit.textScale
                            font.weight: Font.DemiBold
                            color: root.paint.text
                        }
                        Text {
                            objectName: "playlistsLikedLine"
                            Layout.fillWidth: true
                            text: root.tab ? root.tab.likedLine : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: 12 * PyloKit.textScale
                            color: root.paint.secondary
                        }
                    }
                    BundledSvgView {
                        width: 16
                        height: 16
                        asset: "glyphs/chevron.svg"
                        tint: root.paint.tertiary
                        rotation: LayoutMirroring.enabled ? 180 : 0
                    }
                }
            }

            Repeater {
                objectName: "playlistsRows"
                model: root.tab ? root.tab.rows : []
                delegate: Loader {
                    required property var modelData
                    required property int index
                    width: column.width
                    sourceComponent: modelData.kind === "smart" ? smartRow
                                   : modelData.kind === "newSmart" ? newSmartRow
                                   : modelData.kind === "folder" ? folderRow : playlistRow
                    onLoaded: {
                        item.row = modelData
                        item.rowIndex = index
                    }
                }
            }
        }
    }

    Component {
        id: smartRow
        PlaylistTabRow {
            objectName: "playlistsSmart" + rowIndex
            tabPaint: root.paint
            name: row ? row.name : ""
            line: row ? row.summary : ""
            smart: true
            onTapped: if (root.nav && row) root.nav.openSmartPlaylist(row.id)
        }
    }

    Component {
        id: playlistRow
        PlaylistTabRow {
            objectName: "playlistsPlaylist" + rowIndex
            tabPaint: root.paint
            name: row ? row.name : ""
            line: row ? row.line : ""
            desc: row ? row.desc : ""
            indent: row ? row.indent : 0
            onTapped: if (root.nav && row) root.nav.openPlaylist(row.id)
            onLongPressed: if (row) root.playlistMenu(row)
            onMenuRequested: if (row) root.playlistMenu(row)
        }
    }

    Component {
        id: newSmartRow
        Pressable {
            property var row
            property int rowIndex
            objectName: "playlistsNewSmart"
            implicitHeight: newSmartLine.implicitHeight + 16
            pressedScale: 0.985
            semanticLabel: newSmartText.text
            onTapped: {
                if (!root.tab) return
                const id = root.tab.createSmart()
                if (root.nav) root.nav.openSmartPlaylist(id)
            }
            RowLayout {
                id: newSmartLine
                x: 24
                y: 8
                spacing: 10
                BundledSvgView {
                    Layout.preferredWidth: 15
                    Layout.preferredHeight: 15
                    asset: "glyphs/sparkle.svg"
                    tint: PyloContext.accentGlyph
                }
                Text {
                    id: newSmartText
                    text: (KitTexts.revision, KitTexts.text("libNewSmartPlaylist"))
                    font.pixelSize: 14 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: PyloContext.accentText
                }
            }
        }
    }

    Component {
        id: folderRow
        Pressable {
            id: folder
            property var row
            property int rowIndex
            readonly property bool collapsed: row ? row.collapsed : false
            objectName: "playlistsFolder" + rowIndex
            implicitHeight: folderLine.implicitHeight + 20
            pressedScale: 0.985
            semanticLabel: row ? row.name : ""
            Accessible.description: row ? row.countText : ""
            onTapped: if (root.tab && row) root.tab.toggleFolder(row.name)
            onLongPressed: if (row) root.folderMenu(row.name)
            onMenuRequested: if (row) root.folderMenu(row.name)
            RowLayout {
                id: folderLine
                x: 24
                y: 12
                width: folder.width - 48
                spacing: 8
                BundledSvgView {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    asset: "glyphs/chevron.svg"
                    tint: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.5)
                    rotation: folder.collapsed ? (LayoutMirroring.enabled ? 180 : 0) : 90
                }
                BundledSvgView {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    asset: folder.collapsed ? "glyphs/folder.svg" : "glyphs/menu_folder_open.svg"
                    tint: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.5)
                }
                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 2
                    text: folder.row ? folder.row.name : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 14 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                Text {
                    text: folder.row ? folder.row.countText : ""
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.tertiary
                }
            }
        }
    }

    ScrollToTop {
        nav: root.nav
        entry: root.screen ? root.screen.entry : null
        flickable: list
    }
}
