import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the followed shows, the episodes up next, a feed followed by its
// address and every feed checked at once. A show opens its page; an episode plays.
Rectangle {
    id: root
    objectName: "podcastsScreen"

    property QtObject nav
    property QtObject entry

    readonly property PodcastsScreenState podcasts: view.podcasts
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    color: PageBackdrop.shown ? "transparent" : paint.bg

    Component {
        id: episodeSheet
        EpisodeSheet {}
    }
    Component {
        id: previewSheet
        ShowPreviewSheet {}
    }

    PodcastsView {
        id: view
        onStorageAsked: SheetStack.showPyloSheet(storageSheet)
    }

    Component {
        id: storageSheet
        PodcastStorageSheet {}
    }

    function addByAddress() {
        KitDialogs.showPyloUrlPrompt((KitTexts.revision, KitTexts.text("commonAdd")),
            (KitTexts.revision, KitTexts.text("pcAddByAddressBody")),
            (KitTexts.revision, KitTexts.text("pcAddByAddress")), function(text) {
                if (text !== undefined && root.podcasts) root.podcasts.addByAddress(text)
            })
    }

    PyloHeader {
        id: header
        objectName: "podcastsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "podcastsBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("pcPodcasts"))
            elide: Text.ElideRight
        }
        actions: Row {
            spacing: 4
            RefreshButton {
                objectName: "podcastsCheckFeeds"
                busy: root.podcasts !== null && root.podcasts.busy
                refresh: root.pull
            }
            CircleIconButton {
                objectName: "podcastsAddByAddress"
                icon: "glyphs/plus.svg"
                label: (KitTexts.revision, KitTexts.text("pcAddByAddress"))
                onTapped: root.addByAddress()
            }
            CircleIconButton {
                objectName: "podcastsMenu"
                icon: "glyphs/more.svg"
                label: (KitTexts.revision, KitTexts.text("cmnMoreOptions"))
                onTapped: KitDialogs.showPyloActionSheet(root.podcasts.menuActions(),
                    (KitTexts.revision, KitTexts.text("pcPodcasts")), function(choice) {
                        if (choice !== undefined && root.podcasts) root.podcasts.runMenu(choice)
                    })
            }
        }
    }

    AddressBox {
        id: finder
        objectName: "podcastsSearch"
        anchors.top: header.bottom
        anchors.topMargin: 12
        x: 24
        width: root.width - 48
        hint: (KitTexts.revision, KitTexts.text("pcSearchHint"))
        actionLabel: (KitTexts.revision, KitTexts.text("screenSearch"))
        busy: root.podcasts !== null && root.podcasts.searching
        clearable: root.podcasts !== null && root.podcasts.searchShown
        onEdited: (text) => { if (root.podcasts) root.podcasts.query = text }
        onSubmitted: if (root.podcasts) root.podcasts.submitSearch()
        onCleared: if (root.podcasts) root.podcasts.query = ""
    }

    Text {
        id: problem
        objectName: "podcastsMessage"
        anchors { top: finder.bottom; topMargin: 8; left: finder.left; right: finder.right }
        visible: text !== ""
        height: visible ? implicitHeight : 0
        text: root.podcasts ? root.podcasts.message : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.paint.dangerText
        font.pixelSize: 13 * root.textScale
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    // The pull and the refresh button: C++ decides between searching again and checking the feeds.
    function pull() {
        return new Promise(function(done) { root.podcasts.pull(done) })
    }

    // A small ring with room above and below.
    component Spinner: Item {
        width: parent ? parent.width : 0
        height: visible ? 84 : 0
        BusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            running: parent.visible
        }
    }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }

    PyloRefresh {
        anchors { left: parent.left; right: parent.right; top: problem.bottom; topMargin: 8; bottom: parent.bottom }
        refresh: root.pull

        Flickable {
            id: scroller
            objectName: "podcastsList"
            anchors.fill: parent
            clip: true
            contentHeight: column.height + (root.podcasts && root.podcasts.onlyEmptyState && !root.podcasts.searchShown ? 0 : chrome.clearPlayer)
            // Always draggable, so that a short list can still be pulled past its top.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: column
                width: scroller.width

                // The search view, while the search text holds more than blanks.
                Column {
                    objectName: "podcastsResults"
                    width: parent.width
                    visible: root.podcasts !== null && root.podcasts.searchShown

                    Spinner {
                        visible: root.podcasts !== null && root.podcasts.searching
                    }
                    Text {
                        objectName: "podcastsSearchNote"
                        x: 24
                        width: parent.width - 48
                        topPadding: 8
                        visible: root.podcasts !== null && !root.podcasts.searching
                            && (root.podcasts.searchError !== "" || root.podcasts.noResults)
                        text: !root.podcasts ? "" : root.podcasts.searchError !== "" ? root.podcasts.searchError
                            : (KitTexts.revision, KitTexts.text("pcNoResults"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.paint.secondary
                        font.pixelSize: 12 * root.textScale
                        lineHeight: 1.5
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    SectionLabel {
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && !root.podcasts.searching && root.podcasts.searchError === ""
                            && !root.podcasts.noResults
                        topPadding: 8
                        bottomPadding: 8
                        text: (KitTexts.revision, KitTexts.text("pcResults"))
                    }
                    Repeater {
                        model: root.podcasts && root.podcasts.searchShown && !root.podcasts.searching ? root.podcasts.results : null
                        delegate: PodcastRow {
                            required property int index
                            required property string title
                            required property string subtitle
                            required property string artwork
                            required property bool following
                            width: column.width
                            rowTitle: title
                            rowSubtitle: subtitle
                            art: artwork
                            markLabel: (KitTexts.revision, KitTexts.text(following ? "pcFollowing" : "pcFollow"))
                            onTapped: SheetStack.showPyloSheet(previewSheet, undefined, { properties: { result: root.podcasts.showResult(false, index) } })
                            onMarked: root.podcasts.followResult(index)
                        }
                    }
                }

                // The home view.
                Column {
                    objectName: "podcastsHome"
                    width: parent.width
                    visible: root.podcasts !== null && !root.podcasts.searchShown

                    EmptyState {
                        objectName: "podcastsEmpty"
                        visible: root.podcasts !== null && root.podcasts.onlyEmptyState
                        width: parent.width
                        // Room below for the trending shelf's spinner or failure when it has one.
                        height: !visible ? 0 : root.podcasts.switchingTrending || root.podcasts.trendingError !== ""
                            ? 360 : Math.max(360, scroller.height - 32)
                        interactive: false
                        actionLabel: (KitTexts.revision, KitTexts.text("pcImportOpml"))
                        action: function() { root.podcasts.importOpml() }
                        icon: "glyphs/mic.svg"
                        title: (KitTexts.revision, KitTexts.text("pcNoShows"))
                        body: (KitTexts.revision, KitTexts.text("pcNoShowsSub"))
                    }
                    SectionLabel {
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.shows.count > 0
                        topPadding: 8
                        bottomPadding: 8
                        text: (KitTexts.revision, KitTexts.text("pcYourShows"))
                    }
                    // The followed shows as a rail of tiles, newest follow first.
                    Flickable {
                        objectName: "podcastsShowRail"
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.shows.count > 0
                        height: visible ? 108 + 12 + Math.ceil(2 * 12 * 1.25 * root.textScale) + 8 : 0
                        contentWidth: tiles.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: tiles
                            spacing: 12
                            Repeater {
                                model: root.podcasts ? root.podcasts.shows : null
                                delegate: Pressable {
                                    required property int index
                                    required property string title
                                    required property string artwork
                                    width: 108
                                    height: tileColumn.implicitHeight
                                    pressedScale: 0.97
                                    semanticLabel: title
                                    onTapped: root.podcasts.openShow(index)
                                    Column {
                                        id: tileColumn
                                        width: parent.width
                                        spacing: 6
                                        Rectangle {
                                            width: 108
                                            height: 108
                                            radius: PyloRadius.tile
                                            color: root.paint.fill8
                                            clip: true
                                            Text {
                                                anchors.centerIn: parent
                                                visible: artwork === ""
                                                text: "\u25C9"
                                                font.pixelSize: 32
                                                color: root.paint.tertiary
                                                Accessible.ignored: true
                                            }
                                            RemoteArt {
                                                visible: artwork !== ""
                                                url: artwork
                                                size: 108
                                                radius: PyloRadius.tile
                                            }
                                        }
                                        Text {
                                            width: parent.width
                                            text: title
                                            textFormat: Text.PlainText
                                            wrapMode: Text.Wrap
                                            maximumLineCount: 2
                                            elide: Text.ElideRight
                                            lineHeight: 1.25
                                            font.pixelSize: 12 * root.textScale
                                            font.weight: Font.Medium
                                            color: root.paint.text
                                            Accessible.ignored: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                    SectionLabel {
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.upNext.count > 0
                        topPadding: 16
                        bottomPadding: 8
                        text: (KitTexts.revision, KitTexts.text("pcUpNext"))
                    }
                    Text {
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.allHeard
                        text: (KitTexts.revision, KitTexts.text("pcAllHeard"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.paint.secondary
                        font.pixelSize: 13 * root.textScale
                    }
                    Repeater {
                        model: root.podcasts ? root.podcasts.upNext : null
                        delegate: EpisodeRow {
                            required property int index
                            required property var model
                            width: column.width
                            showLabel: model.show
                            rowTitle: model.title
                            facts: model.facts
                            played: model.played
                            current: model.current
                            eqMoving: model.eqMoving
                            downloading: model.downloading
                            progress: model.progress
                            downloaded: model.downloaded
                            onPlay: root.podcasts.playEpisode(index)
                            onSheet: SheetStack.showPyloSheet(episodeSheet, undefined, { properties: { reference: model.reference } })
                        }
                    }
    
                    SectionLabel {
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.liked.count > 0 && !root.podcasts.onlyEmptyState
                        topPadding: 16
                        bottomPadding: 8
                        text: (KitTexts.revision, KitTexts.text("pcLikedEpisodes"))
                    }
                    Repeater {
                        model: root.podcasts && !root.podcasts.onlyEmptyState ? root.podcasts.liked : null
                        delegate: TrackRow {
                            id: likedRow
                            required property int index
                            required property var model
                            width: column.width
                            trackId: model.id
                            title: model.title
                            subtitle: model.subtitle
                            coverUrl: model.artwork
                            current: model.current
                            playing: model.playing
                            hasMore: true
                            onTapped: root.podcasts.playLiked(index)
                            onMoreRequested: TrackMenus.showSongMenuSheet(likedRow, trackId, {})
                            onLongPressed: TrackMenus.showSongMenuSheet(likedRow, trackId, {})
                            onContextRequested: TrackMenus.showSongMenuSheet(likedRow, trackId, {})
                        }
                    }
                    Spinner {
                        visible: root.podcasts !== null && root.podcasts.refreshing && !root.podcasts.onlyEmptyState
                    }
                    Text {
                        objectName: "podcastsTrendingNeedsKey"
                        x: 24
                        width: parent.width - 48
                        visible: text !== "" && root.podcasts !== null && !root.podcasts.searchShown
                        topPadding: 16
                        text: root.podcasts ? root.podcasts.trendingNeedsKey : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.paint.secondary
                        font.pixelSize: 13 * root.textScale
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    SectionLabel {
                        objectName: "podcastsTrendingHeading"
                        x: 24
                        width: parent.width - 48
                        visible: text !== "" && !root.podcasts.onlyEmptyState
                        topPadding: 16
                        bottomPadding: 8
                        text: root.podcasts ? root.podcasts.trendingHeading : ""
                    }
                    Flickable {
                        objectName: "podcastsCategories"
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.categories.length > 0
                        height: visible ? chips.implicitHeight + 8 : 0
                        contentWidth: chips.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: chips
                            spacing: 8
                            PyloChip {
                                objectName: "podcastsCategoryAll"
                                label: (KitTexts.revision, KitTexts.text("pcEverything"))
                                selected: root.podcasts !== null && root.podcasts.trendingCategory === ""
                                exclusive: true
                                announceSelected: true
                                onTapped: root.podcasts.chooseCategory("")
                            }
                            Repeater {
                                model: root.podcasts ? root.podcasts.categories : []
                                delegate: PyloChip {
                                    required property string modelData
                                    label: modelData
                                    selected: root.podcasts !== null && root.podcasts.trendingCategory === modelData
                                    exclusive: true
                                    announceSelected: true
                                    onTapped: root.podcasts.chooseCategory(modelData)
                                }
                            }
                        }
                    }
                    Spinner {
                        visible: root.podcasts !== null && root.podcasts.switchingTrending
                    }
                    Column {
                        x: 24
                        width: parent.width - 48
                        spacing: 8
                        visible: root.podcasts !== null && !root.podcasts.switchingTrending && root.podcasts.trendingError !== ""
                        Text {
                            objectName: "podcastsTrendingError"
                            width: parent.width
                            text: root.podcasts ? root.podcasts.trendingError : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: root.paint.dangerText
                            font.pixelSize: 13 * root.textScale
                            Accessible.role: Accessible.AlertMessage
                            Accessible.name: text
                        }
                        GhostButton {
                            objectName: "podcastsTrendingRetry"
                            label: (KitTexts.revision, KitTexts.text("commonTryAgain"))
                            onTapped: root.podcasts.retryTrending()
                        }
                    }
                    Text {
                        x: 24
                        width: parent.width - 48
                        visible: root.podcasts !== null && root.podcasts.nothingTrending
                        text: (KitTexts.revision, KitTexts.text("pcNothingTrending"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.paint.secondary
                        font.pixelSize: 12 * root.textScale
                        lineHeight: 1.5
                    }
                    Repeater {
                        model: root.podcasts && !root.podcasts.switchingTrending && root.podcasts.trendingError === "" ? root.podcasts.trending : null
                        delegate: PodcastRow {
                            required property int index
                            required property string title
                            required property string subtitle
                            required property string artwork
                            required property bool following
                            width: column.width
                            rowTitle: title
                            rowSubtitle: subtitle
                            art: artwork
                            markLabel: (KitTexts.revision, KitTexts.text(following ? "pcFollowing" : "pcFollow"))
                            onTapped: SheetStack.showPyloSheet(previewSheet, undefined, { properties: { result: root.podcasts.showResult(true, index) } })
                            onMarked: root.podcasts.followTrending(index)
                        }
                    }
                }
            }
        }
    }
}
