import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// A show's page: its picture, title, author and notes, play latest, unfollow, and the
// episodes in the show's order. `entry.feed` names the show.
Rectangle {
    id: root
    objectName: "podcastShowScreen"

    property QtObject nav
    property QtObject entry

    readonly property PodcastShowState show: view.show
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    color: PageBackdrop.shown ? "transparent" : paint.bg

    Component {
        id: episodeSheet
        EpisodeSheet {}
    }
    Component {
        id: settingsSheet
        ShowSettingsSheet {}
    }

    property bool expanded: false

    PodcastShowView {
        id: view
        feed: root.entry && root.entry.feed !== undefined ? root.entry.feed : ""
    }

    PyloHeader {
        id: header
        objectName: "podcastShowHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "podcastShowBack"
            onTapped: if (root.nav && root.nav.canPop) root.nav.pop()
        }
        title: ScreenTitle {
            text: root.show ? root.show.title : ""
            elide: Text.ElideRight
        }
        actions: Row {
            spacing: 4
            visible: root.show !== null && root.show.following
            CircleIconButton {
                objectName: "podcastShowRefresh"
                icon: root.show !== null && root.show.loading ? "glyphs/ml_hourglass.svg" : "glyphs/restore.svg"
                label: (KitTexts.revision, KitTexts.text("cmRefresh"))
                onTapped: if (!root.show.loading) root.show.refresh()
            }
            CircleIconButton {
                objectName: "podcastShowSettings"
                icon: "glyphs/menu_tune.svg"
                label: (KitTexts.revision, KitTexts.text("a11yPodcastSettings"))
                onTapped: SheetStack.showPyloSheet(settingsSheet, undefined, { properties: { feed: view.feed } })
            }
        }
    }

    EmptyState {
        objectName: "podcastShowNotFound"
        visible: root.show !== null && !root.show.following
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        icon: "glyphs/mic.svg"
        title: (KitTexts.revision, KitTexts.text("pcShowNotFound"))
        body: (KitTexts.revision, KitTexts.text("pcShowNotFoundSub"))
        actionLabel: (KitTexts.revision, KitTexts.text("pcBack"))
        action: function() { if (root.nav && root.nav.canPop) root.nav.pop() }
    }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: root.textScale
    }

    // Rows are made as they come into view; a running download redraws its own row alone.
    ListView {
        id: scroller
        objectName: "podcastShowList"
        visible: root.show === null || root.show.following
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        spacing: 0
        boundsBehavior: Flickable.StopAtBounds
        model: root.show ? root.show.episodes : null
        footer: Item { width: 1; height: 32 + chrome.clearPlayer }

        header: Column {
            id: column
            width: scroller.width
            spacing: 8
            bottomPadding: 8

            Row {
                x: 24
                width: parent.width - 48
                spacing: 16
                ArtTile {
                    id: cover
                    objectName: "podcastShowCover"
                    coverUrl: root.show ? root.show.artwork : ""
                    gradientStart: root.show ? root.show.gradientStart : "transparent"
                    gradientEnd: root.show ? root.show.gradientEnd : "transparent"
                    glyph: "glyphs/mic.svg"
                    size: 112
                    radius: PyloRadius.control
                }
                Column {
                    width: parent.width - cover.width - 16
                    spacing: 6
                    Text {
                        width: parent.width
                        text: root.show ? root.show.author : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: root.paint.secondary
                        font.pixelSize: 13 * root.textScale
                    }
                    Text {
                        objectName: "podcastShowSummary"
                        width: parent.width
                        visible: text !== ""
                        text: root.show ? root.show.summary : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.paint.tertiary
                        font.pixelSize: 12 * root.textScale
                    }
                    AccentButton {
                        objectName: "podcastShowPlayLatest"
                        visible: root.show !== null && root.show.hasUnheard
                        label: (KitTexts.revision, KitTexts.text("pcPlayLatest"))
                        onTapped: root.show.playLatest()
                    }
                }
            }
            Text {
                x: 24
                width: parent.width - 48
                visible: text !== ""
                text: root.show ? root.show.description : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: root.expanded ? 100000 : 3
                elide: Text.ElideRight
                color: root.paint.secondary
                font.pixelSize: 13 * root.textScale
                TapHandler { onTapped: root.expanded = !root.expanded }
            }
            Text {
                objectName: "podcastShowProblem"
                x: 24
                width: parent.width - 48
                visible: text !== ""
                text: root.show ? root.show.problem : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.paint.dangerText
                font.pixelSize: 13 * root.textScale
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Row {
                x: 24
                spacing: 8
                SectionLabel {
                    topPadding: 8
                    text: (KitTexts.revision, KitTexts.text("pcEpisodesLabel"))
                }
                BusyIndicator {
                    anchors.bottom: parent.bottom
                    width: 16
                    height: 16
                    visible: root.show !== null && root.show.refreshing
                    running: visible
                }
            }
            Flickable {
                objectName: "podcastShowFilters"
                x: 24
                width: parent.width - 48
                visible: root.show !== null && root.show.hasEpisodes
                height: visible ? filterChips.implicitHeight : 0
                contentWidth: filterChips.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: filterChips
                    spacing: 8
                    Repeater {
                        model: [{ value: "all", key: "clAll" }, { value: "unplayed", key: "pcOnlyUnplayed" },
                                { value: "downloaded", key: "pcOnlyDownloaded" }]
                        delegate: PyloChip {
                            required property var modelData
                            objectName: "podcastShowFilter_" + modelData.value
                            label: (KitTexts.revision, KitTexts.text(modelData.key))
                            selected: root.show !== null && root.show.filter === modelData.value
                            exclusive: true
                            announceSelected: true
                            onTapped: root.show.filter = modelData.value
                        }
                    }
                    PyloChip {
                        objectName: "podcastShowOrder"
                        icon: root.show !== null && root.show.oldestFirst ? "\u2191" : "\u2193"
                        label: (KitTexts.revision, KitTexts.text(root.show !== null && root.show.oldestFirst ? "pcOldestFirst" : "pcNewestFirst"))
                        onTapped: root.show.toggleOrder()
                    }
                }
            }
            Column {
                x: 24
                width: parent.width - 48
                spacing: 8
                visible: root.show !== null && root.show.nothingMatches
                Text {
                    width: parent.width
                    text: (KitTexts.revision, KitTexts.text("pcNothingMatchesFilter"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.paint.secondary
                    font.pixelSize: 13 * root.textScale
                }
                GhostButton {
                    objectName: "podcastShowAll"
                    label: (KitTexts.revision, KitTexts.text("pcShowAllEpisodes"))
                    onTapped: root.show.filter = "all"
                }
            }
        }

        delegate: EpisodeRow {
            required property int index
            required property var model
            width: ListView.view.width
            rowTitle: model.title
            facts: model.facts
            played: model.played
            current: model.current
            eqMoving: model.eqMoving
            downloading: model.downloading
            progress: model.progress
            downloaded: model.downloaded
            downloadLabel: (KitTexts.revision, KitTexts.text(model.download === "running" ? "pcCancelDownload"
                : model.download === "done" ? "pcRemoveDownload" : model.download === "failed" ? "pcDownloadAgain" : "pcDownload"))
            onDownload: root.show.toggleDownload(index)
            onPlay: root.show.playEpisode(index)
            onSheet: SheetStack.showPyloSheet(episodeSheet, undefined, { properties: { reference: model.reference } })
        }
    }
}
