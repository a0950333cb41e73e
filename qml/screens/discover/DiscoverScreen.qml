import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// The catalogue's charts: top artists, top albums and trending songs, each song a 30-second
// preview. The skeleton shows while the first load runs; without charts, why and a retry.
Rectangle {
    id: root
    objectName: "discoverScreen"

    property QtObject nav
    property QtObject entry

    readonly property DiscoverScreenState discover: view.discover
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: PageBackdrop.shown ? "transparent" : paint.bg

    DiscoverView { id: view }

    onDiscoverChanged: if (discover) discover.shown()

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    function pull() {
        return new Promise(function(resolve) {
            if (!root.discover) { resolve(true); return }
            root.discover.refresh(function() { resolve(true) })
        })
    }

    PyloHeader {
        id: header
        objectName: "discoverHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "discoverBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("cmnDiscover"))
            elide: Text.ElideRight
        }
        actions: RefreshButton {
            objectName: "discoverRefresh"
            busy: root.discover !== null && root.discover.loading
            refresh: root.pull
        }
    }

    Column {
        objectName: "discoverSkeleton"
        anchors { top: header.bottom; left: parent.left; right: parent.right; topMargin: 16 }
        visible: root.discover !== null && root.discover.waiting
        Accessible.role: Accessible.Animation
        Accessible.name: (KitTexts.revision, KitTexts.text("cmnDiscover"))
        height: parent.height - header.height - 16
        clip: true
        SkeletonHeading {}
        SkeletonRail { height: 118; tile: 78; circles: true }
        SkeletonHeading {}
        SkeletonRail { height: 166; tile: 118 }
        SkeletonHeading {}
        SkeletonRows { width: parent.width; count: 6 }
    }

    EmptyState {
        objectName: "discoverEmpty"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.discover !== null && !root.discover.waiting && !root.discover.hasCharts
        icon: "\u2609"
        title: (KitTexts.revision, KitTexts.text("dsNothingLoaded"))
        body: root.discover ? (KitTexts.revision, root.discover.emptyBody) : ""
        actionLabel: (KitTexts.revision, KitTexts.text("pvRetry"))
        action: function() { root.pull() }
        textScale: PyloKit.textScale
    }

    PyloRefresh {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.discover !== null && root.discover.hasCharts
        refresh: root.pull

        Flickable {
            id: scroller
            objectName: "discoverList"
            anchors.fill: parent
            clip: true
            contentHeight: column.height + 32 + chrome.clearPlayer
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: column
                width: scroller.width
                topPadding: 4

                CatalogueRail {
                    objectName: "discoverArtists"
                    width: column.width
                    desktop: root.desktop
                    heading: (KitTexts.revision, KitTexts.text("dsTopArtists"))
                    tiles: root.discover ? root.discover.artists : []
                    onTapped: (index) => root.discover.openArtist(index)
                }
                CatalogueRail {
                    objectName: "discoverAlbums"
                    width: column.width
                    desktop: root.desktop
                    heading: (KitTexts.revision, KitTexts.text("dsTopAlbums"))
                    tiles: root.discover ? root.discover.albums : []
                    onTapped: (index) => root.discover.openAlbum(index)
                }
                SectionLabel {
                    x: 24
                    width: column.width - 48
                    topPadding: 16
                    bottomPadding: 8
                    visible: root.discover !== null && root.discover.songs.length > 0
                    text: (KitTexts.revision, KitTexts.text("dsTrendingSongs"))
                }
                Repeater {
                    model: root.discover ? root.discover.songs : []
                    delegate: CatalogueTrackRow {
                        required property var modelData
                        required property int index
                        objectName: "discoverSong" + index
                        width: column.width
                        row: modelData
                        onTapped: root.discover.playSong(index)
                    }
                }
            }
        }
    }
}
