import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// The library's artists tab: liked artists first, then the rest. `screen` is the library screen, which hosts the selection bar and its menu.
Item {
    id: root
    objectName: "artistsTab"

    property QtObject nav
    property Item screen
    // The space kept clear of the bottom bar.
    readonly property real bottomSpace: chrome.clearNav

    readonly property ArtistsTabState tab: view.state
    readonly property var paint: PyloThemeScope.colours

    ArtistsTabView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }
    Binding { target: root.tab; property: "active"; value: root.visible; when: root.tab !== null }

    GroupToolbar {
        id: toolbar
        visible: root.tab !== null && root.tab.hasArtists
        width: parent.width
        kind: "artists"
        countText: root.tab ? root.tab.countText : ""
        sortText: root.tab ? root.tab.sortText : ""
    }

    ListView {
        id: list
        objectName: "artistsList"
        anchors { fill: parent; topMargin: toolbar.visible ? toolbar.height : 0 }
        visible: root.tab !== null && root.tab.hasArtists
        clip: true
        bottomMargin: root.bottomSpace
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollbar {}
        cacheBuffer: 600
        model: root.tab ? root.tab.artists : null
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

        delegate: Item {
            id: row
            required property int index
            required property string kind
            required property string sectionText
            required property bool first
            required property string name
            required property string countLine
            required property bool liked
            required property string coverPath
            required property string coverUrl
            required property color gradientStart
            required property color gradientEnd
            width: list.width
            height: kind === "section" ? label.height + (first ? 4 : 16) + 8 : 68

            SectionLabel {
                id: label
                objectName: "artistsSection" + row.index
                visible: row.kind === "section"
                x: 24
                y: row.first ? 4 : 16
                width: row.width - 48
                text: row.sectionText
            }

            Pressable {
                objectName: "artistRow" + row.index
                visible: row.kind === "artist"
                anchors.fill: parent
                implicitWidth: row.width
                implicitHeight: row.height
                semanticLabel: row.name
                semanticButton: true
                onTapped: if (root.nav) root.nav.openArtist(row.name)
                onMenuRequested: (position) => {
                    const local = mapFromGlobal(position.x, position.y)
                    TrackMenus.showArtistContextMenu(this, row.name, local.x, local.y)
                }

                ArtTile {
                    id: picture
                    x: 24
                    y: 8
                    size: 52
                    radius: PyloRadius.sheet
                    coverPath: row.coverPath
                    coverUrl: row.coverUrl
                    gradientStart: row.gradientStart
                    gradientEnd: row.gradientEnd
                }
                Column {
                    anchors {
                        left: picture.right
                        leftMargin: 14
                        right: heart.left
                        rightMargin: 8
                        verticalCenter: picture.verticalCenter
                    }
                    Text {
                        width: parent.width
                        text: row.name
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
                        width: parent.width
                        text: row.countLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.ignored: true
                    }
                }
                Pressable {
                    id: heart
                    objectName: "artistHeart" + row.index
                    anchors { right: chevron.left; rightMargin: 4; verticalCenter: picture.verticalCenter }
                    implicitWidth: 34
                    implicitHeight: 34
                    pressedScale: 0.88
                    radius: 17
                    semanticLabel: root.tab ? root.tab.likeLabel(row.liked) : ""
                    semanticButton: true
                    onTapped: if (root.tab) root.tab.toggleLike(row.name)
                    BundledSvgView {
                        x: 8
                        y: 8
                        width: 18
                        height: 18
                        asset: row.liked ? "glyphs/heart.svg" : "glyphs/heart_outline.svg"
                        tint: row.liked ? PyloContext.accent : root.paint.text
                        opacity: row.liked ? 1 : 0.35
                    }
                }
                BundledSvgView {
                    id: chevron
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: picture.verticalCenter }
                    width: 16
                    height: 16
                    asset: "glyphs/chevron.svg"
                    tint: root.paint.tertiary
                    rotation: LayoutMirroring.enabled ? 180 : 0
                    Accessible.ignored: true
                }
            }
        }
    }

    LibraryBusyState {
        objectName: "artistsBusy"
        anchors.fill: parent
        visible: root.tab !== null && root.tab.busy
        hasScanCount: root.tab !== null && root.tab.hasScanCount
        songsFound: root.tab ? root.tab.songsFound : 0
        scanDone: root.tab ? root.tab.scanDone : 0
        scanTotal: root.tab ? root.tab.scanTotal : 0
    }

    TabEmpty {
        objectName: "artistsEmpty"
        anchors.fill: parent
        visible: root.tab !== null && root.tab.showEmpty
        nav: root.nav
        title: (KitTexts.revision, KitTexts.text("libNoArtists"))
    }

    ScrollToTop {
        nav: root.nav
        entry: root.screen ? root.screen.entry : null
        flickable: list
    }
}
