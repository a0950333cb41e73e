import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// The library's albums tab: a grid of covers under the group toolbar. `screen` is the library screen, which hosts the selection bar and its menu.
Item {
    id: root
    objectName: "albumsTab"

    property QtObject nav
    property Item screen
    // The space kept clear of the bottom bar.
    readonly property real bottomSpace: chrome.clearNav

    readonly property AlbumsTabState tab: view.state
    readonly property var paint: PyloThemeScope.colours

    AlbumsTabView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }
    Binding { target: root.tab; property: "active"; value: root.visible; when: root.tab !== null }

    GroupToolbar {
        id: toolbar
        visible: root.tab !== null && root.tab.hasAlbums
        width: parent.width
        kind: "albums"
        countText: root.tab ? root.tab.countText : ""
        sortText: root.tab ? root.tab.sortText : ""
    }

    GridView {
        id: grid
        objectName: "albumsGrid"
        readonly property int columns: root.tab ? root.tab.columnsFor(width) : 2
        // Each cell holds a tile and the 16 px after it; the last gap stands in the right margin.
        readonly property real tileWidth: Math.floor((width - 32) / columns) - 16
        anchors { fill: parent; topMargin: toolbar.visible ? toolbar.height : 0 }
        visible: root.tab !== null && root.tab.hasAlbums
        clip: true
        leftMargin: 24
        rightMargin: 8
        topMargin: 12
        bottomMargin: root.bottomSpace
        ScrollBar.vertical: ListScrollbar {}
        cellWidth: tileWidth + 16
        cellHeight: tileWidth / 0.78 + 16
        boundsBehavior: Flickable.StopAtBounds
        // Rows just off screen are made ahead, so their covers are on their way before they show.
        cacheBuffer: cellHeight * 2
        model: root.tab ? root.tab.albums : null
        // The list opens where it was left, once its rows are laid out.
        property bool placed: false
        property bool placing: false
        function restorePlace() {
            if (placed || placing || count === 0) return
            placing = true
            Qt.callLater(function() {
                if (view.hasPlace) contentY = view.placeY
                placed = true
            })
        }
        onCountChanged: restorePlace()
        // Kept when the user leaves it somewhere; a list torn down or relaid moves by itself.
        onMovementEnded: if (placed) view.placeY = contentY
        Accessible.role: Accessible.List

        delegate: Pressable {
            id: tile
            required property int index
            required property string name
            required property string artist
            required property string albumArtist
            required property string coverPath
            required property string coverUrl
            required property color gradientStart
            required property color gradientEnd
            objectName: "albumTile" + index
            width: grid.tileWidth
            height: grid.tileWidth / 0.78
            pressedScale: 0.97
            radius: PyloRadius.tile
            semanticLabel: name
            semanticButton: true
            onTapped: if (root.nav) root.nav.openAlbum(name, albumArtist)
            onMenuRequested: (position) => {
                const local = mapFromGlobal(position.x, position.y)
                TrackMenus.showAlbumContextMenu(this, name, albumArtist, local.x, local.y)
            }

            ArtTile {
                id: cover
                size: grid.tileWidth
                radius: PyloRadius.tile
                coverPath: tile.coverPath
                coverUrl: tile.coverUrl
                gradientStart: tile.gradientStart
                gradientEnd: tile.gradientEnd
            }
            Text {
                id: title
                y: cover.height + 9
                width: tile.width
                text: tile.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.family: root.paint.headingFamily
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.paint.text
                Accessible.ignored: true
            }
            Text {
                y: title.y + title.height
                width: tile.width
                text: tile.artist
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.ignored: true
            }
        }
    }

    LibraryBusyState {
        objectName: "albumsBusy"
        anchors.fill: parent
        visible: root.tab !== null && root.tab.busy
        hasScanCount: root.tab !== null && root.tab.hasScanCount
        songsFound: root.tab ? root.tab.songsFound : 0
        scanDone: root.tab ? root.tab.scanDone : 0
        scanTotal: root.tab ? root.tab.scanTotal : 0
    }

    TabEmpty {
        objectName: "albumsEmpty"
        anchors.fill: parent
        visible: root.tab !== null && root.tab.showEmpty
        nav: root.nav
        title: (KitTexts.revision, KitTexts.text("libNoAlbums"))
    }

    ScrollToTop {
        nav: root.nav
        entry: root.screen ? root.screen.entry : null
        flickable: grid
    }
}
