import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// A catalogue artist's or album's page: the picture and its line at once, then the songs
// (each a 30-second preview), and on an artist's page its albums and similar artists.
Rectangle {
    id: root

    property QtObject nav
    property QtObject entry
    property bool album: false

    readonly property CataloguePageState page: view.page
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property real pictureSize: album ? 170 : 130

    color: PageBackdrop.shown ? "transparent" : paint.bg

    CataloguePageView {
        id: view
        album: root.album
        item: root.entry && root.entry.catalogueItem ? root.entry.catalogueItem : ""
    }

    onPageChanged: if (page) page.load()

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: root.objectName + "Back"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: root.page ? root.page.title : ""
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: scroller
        objectName: root.objectName + "List"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: column.height + 32 + chrome.clearPlayer
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width
            topPadding: 16
            spacing: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.pictureSize
                height: root.pictureSize
                radius: root.page && root.page.round ? width / 2 : PyloRadius.card
                color: root.paint.fill8
                RemoteArt {
                    anchors.fill: parent
                    size: root.pictureSize
                    radius: parent.radius
                    url: root.page ? root.page.picture : ""
                }
            }
            Item { width: 1; height: root.album ? 12 : 10 }
            Text {
                objectName: root.objectName + "Line"
                width: column.width - 48
                x: 24
                horizontalAlignment: Text.AlignHCenter
                text: root.page ? (KitTexts.revision, root.page.line) : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 14; visible: playAll.visible }
            GhostButton {
                id: playAll
                objectName: root.objectName + "PlayPreviews"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.album && root.page !== null && root.page.songs.length > 0
                label: (KitTexts.revision, KitTexts.text("dsPlayPreviews"))
                onTapped: root.page.playAll()
            }
            Item { width: 1; height: 8 }
            SkeletonRows {
                width: column.width
                count: root.album ? 8 : 5
                visible: root.page !== null && root.page.loading
            }
            SectionLabel {
                x: 24
                width: column.width - 48
                topPadding: 16
                bottomPadding: 8
                visible: !root.album && root.page !== null && root.page.songs.length > 0
                text: (KitTexts.revision, KitTexts.text("stTopSongs"))
            }
            Repeater {
                model: root.page ? root.page.songs : []
                delegate: CatalogueTrackRow {
                    required property var modelData
                    required property int index
                    objectName: root.objectName + "Song" + index
                    width: column.width
                    row: modelData
                    onTapped: root.page.playSong(index)
                }
            }
            CatalogueRail {
                width: column.width
                desktop: root.desktop
                heading: (KitTexts.revision, KitTexts.text("libTabAlbums"))
                tiles: root.page && !root.album ? root.page.albums : []
                onTapped: (index) => root.page.openAlbum(index)
            }
            CatalogueRail {
                width: column.width
                desktop: root.desktop
                heading: (KitTexts.revision, KitTexts.text("dsSimilarArtists"))
                tiles: root.page && !root.album ? root.page.related : []
                onTapped: (index) => root.page.openArtist(index)
            }
        }
    }
}
