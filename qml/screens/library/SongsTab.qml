import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// The library's songs tab. `screen` is the library screen, which hosts the selection bar and its menu.
// The rows come from the songs model: the toolbar, the desktop table header, the no-matches
// panel, group headers and songs; only the rows on screen are built.
Item {
    id: root
    objectName: "songsTab"

    property QtObject nav
    property Item screen

    readonly property SongsTabState songs: view.songs
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property string panel: songs ? songs.panel : "loading"
    readonly property bool selecting: songs !== null && songs.selecting
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale
    // A song row's height while the row has not told its own.
    readonly property real songRowHeight: Math.max(desktop ? 52 : 60, Math.ceil((15 * 1.3 + 12 * 1.3) * textScale) + 20)
    property bool placeRestored: false

    SongsView { id: view }
    Binding { target: root.songs; property: "desktop"; value: root.desktop; when: root.songs !== null }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: root.textScale
    }

    // The list comes back where it stood when the tab was last shown.
    function restorePlace() {
        if (root.placeRestored || root.songs === null || !list.visible || list.count === 0) return
        root.placeRestored = true
        list.forceLayout()
        list.contentY = list.originY + Math.min(root.songs.place, Math.max(0, list.contentHeight - list.height))
    }

    LibraryBusyState {
        objectName: "songsBusy"
        anchors.fill: parent
        visible: root.panel === "loading"
        compact: !root.desktop
        hasScanCount: root.songs !== null && root.songs.hasScanCount
        songsFound: root.songs ? root.songs.songsFound : 0
        scanDone: root.songs ? root.songs.scanDone : 0
        scanTotal: root.songs ? root.songs.scanTotal : 0
    }

    EmptyState {
        objectName: "songsNoFolders"
        anchors.fill: parent
        visible: root.panel === "noFolders"
        icon: "\u2750"
        title: (KitTexts.revision, KitTexts.text("fdNoFolderYet"))
        body: (KitTexts.revision, KitTexts.text("libPickFolders"))
        actionLabel: (KitTexts.revision, KitTexts.text("libChooseFolders"))
        action: function () { root.songs.openFolders() }
    }

    EmptyState {
        objectName: "songsNoAccess"
        anchors.fill: parent
        visible: root.panel === "permissionDenied"
        icon: "\u266a\u0338"
        title: (KitTexts.revision, KitTexts.text("libNoAccess"))
        body: (KitTexts.revision, KitTexts.text("libNoAccessSub"))
        actionLabel: (KitTexts.revision, KitTexts.text("libAllowAccess"))
        action: function () { root.songs.grantAccess() }
    }

    LibraryNoMusic {
        anchors.fill: parent
        visible: root.panel === "noMusic"
        songs: root.songs
    }

    ListView {
        id: list
        objectName: "songsList"
        anchors.fill: parent
        // While selecting, the floating selection bar holds the bottom: no row lies under it.
        anchors.bottomMargin: root.selecting ? chrome.clearSelection : 0
        visible: root.panel === "list"
        model: root.songs && root.panel === "list" ? root.songs.rows : null
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        Accessible.role: Accessible.List
        Accessible.name: (KitTexts.revision, KitTexts.text("searchSongs"))
        Accessible.description: root.songs ? root.songs.countLabel : ""
        ScrollBar.vertical: ListScrollbar {}
        footer: Item {
            width: 1
            height: root.selecting ? 0 : chrome.clearNav
        }
        delegate: rowDelegate
        // After the first layout, so the rows' heights are known.
        onCountChanged: Qt.callLater(root.restorePlace)
        onVisibleChanged: Qt.callLater(root.restorePlace)
        onContentYChanged: if (root.placeRestored && root.songs !== null && visible) root.songs.place = contentY - originY
        Component.onCompleted: Qt.callLater(root.restorePlace)
    }

    Component {
        id: rowDelegate

        Item {
            id: row

            required property int index
            required property var model
            required property string kind

            objectName: "songsRow" + index
            width: ListView.view ? ListView.view.width : 0
            height: kind === "song" && !(body.item && body.item.implicitHeight > 0) ? root.songRowHeight
                                                                                  : (body.item ? body.item.implicitHeight : 0)

            Loader {
                id: body
                width: row.width
                height: row.height
                sourceComponent: row.kind === "song" ? songRow
                               : row.kind === "group" ? groupRow
                               : row.kind === "toolbar" ? toolbarRow
                               : row.kind === "tableHeader" ? tableHeaderRow
                               : row.kind === "noMatches" ? noMatchesRow : null
                readonly property Item owner: row
            }
        }
    }

    Component {
        id: toolbarRow
        SongsToolbar { songs: root.songs }
    }

    Component {
        id: tableHeaderRow
        SongsTableHeader {}
    }

    Component {
        id: noMatchesRow
        EmptyState {
            objectName: "songsNoMatches"
            implicitHeight: 320
            icon: "\u25bd"
            title: (KitTexts.revision, KitTexts.text("libNoMatches"))
            actionLabel: (KitTexts.revision, KitTexts.text("libResetFilters"))
            action: function () { root.songs.resetFilters() }
        }
    }

    Component {
        id: songRow
        TrackRow {
            id: track
            readonly property Item row: parent ? parent.owner : null
            readonly property var facts: row ? row.model : null
            trackId: facts ? facts.trackId : ""
            title: facts ? facts.title : ""
            artist: facts ? facts.artist : ""
            album: facts ? facts.album : ""
            durationMs: facts ? facts.durationMs : 0
            coverPath: facts ? facts.coverPath : ""
            coverUrl: facts ? facts.coverUrl : ""
            gradientStart: facts ? facts.gradientStart : "transparent"
            gradientEnd: facts ? facts.gradientEnd : "transparent"
            current: facts ? facts.current : false
            playing: facts ? facts.playing : false
            selected: facts ? facts.selected : false
            selecting: root.selecting
            tableLayout: root.desktop
            queueSwipe: !root.desktop && !root.selecting
            Accessible.role: Accessible.ListItem
            Accessible.name: title
            Accessible.selected: selected
            onTapped: (modifiers) => root.songs.tap(row.index, modifiers)
            onLongPressed: root.songs.longPress(row.index)
            hasMore: true
            onMoreRequested: TrackMenus.showSongMenuSheet(track, trackId)
            // While the library selects, a right click opens the selection's menu at the row.
            onContextRequested: (x, y) => {
                if (!root.selecting)
                    TrackMenus.showTrackContextMenu(track, trackId, x, y)
                else if (root.screen && typeof root.screen.showSelectionMenu === "function")
                    root.screen.showSelectionMenu(track, x, y, trackId)
            }
        }
    }

    Component {
        id: groupRow
        Pressable {
            id: group
            objectName: "songsGroup"
            readonly property Item row: parent ? parent.owner : null
            readonly property var facts: row ? row.model : null
            readonly property string groupTitle: facts ? facts.groupTitle : ""
            readonly property bool expanded: facts ? facts.groupExpanded : true
            readonly property string countText: facts && root.songs ? (KitTexts.revision, root.songs.songCount(facts.groupCount)) : ""

            implicitHeight: line.implicitHeight + 16
            pressedScale: 0.985
            semanticLabel: groupTitle + ", " + countText
            Accessible.role: Accessible.Button
            Accessible.checkable: true
            Accessible.checked: expanded
            onTapped: root.songs.toggleGroup(row.index)

            Row {
                id: line
                x: 24
                y: 8
                width: group.width - 48
                spacing: 10

                Rectangle {
                    id: pill
                    anchors.verticalCenter: parent.verticalCenter
                    readonly property real room: line.width - (count.implicitWidth + (36 + 10 + 15) * root.textScale)
                    width: Math.max(32, Math.min(pillText.implicitWidth + 16, room))
                    height: pillText.implicitHeight + 8
                    radius: PyloRadius.chip
                    color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.12)
                    Text {
                        id: pillText
                        x: 8
                        y: 4
                        width: pill.width - 16
                        text: group.groupTitle
                        textFormat: Text.PlainText
                        font.pixelSize: 11 * root.textScale
                        font.weight: Font.DemiBold
                        font.letterSpacing: 1
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        color: PyloContext.accentText
                    }
                }
                PyloDivider {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, line.width - pill.width - count.implicitWidth - chevron.width - 3 * line.spacing)
                }
                Text {
                    id: count
                    anchors.verticalCenter: parent.verticalCenter
                    text: group.countText
                    textFormat: Text.PlainText
                    font.pixelSize: 11 * root.textScale
                    color: root.paint.tertiary
                }
                BundledSvgView {
                    id: chevron
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    asset: "glyphs/chevron.svg"
                    tint: root.paint.tertiary
                    rotation: group.expanded ? 90 : 0
                    Behavior on rotation { NumberAnimation { duration: PyloMotion.fast } }
                    Accessible.ignored: true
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
