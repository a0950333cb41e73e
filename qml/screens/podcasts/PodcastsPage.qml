import QtQuick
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

    PodcastsView { id: view }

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
        actions: GhostButton {
            objectName: "podcastsCheckFeeds"
            enabled: root.podcasts !== null && !root.podcasts.busy
            label: (KitTexts.revision, KitTexts.text("pcCheckFeeds"))
            onTapped: root.podcasts.checkFeeds()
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
        onEdited: (text) => { if (root.podcasts) root.podcasts.query = text }
        onSubmitted: if (root.podcasts) root.podcasts.submitSearch()
    }

    AddressBox {
        id: box
        objectName: "podcastsAddress"
        anchors.top: finder.bottom
        anchors.topMargin: 8
        x: 24
        width: root.width - 48
        hint: (KitTexts.revision, KitTexts.text("pcAddByAddressBody"))
        actionLabel: (KitTexts.revision, KitTexts.text("pcFollow"))
        busy: root.podcasts !== null && root.podcasts.busy
        onEdited: (text) => { if (root.podcasts) root.podcasts.address = text }
        onSubmitted: if (root.podcasts) root.podcasts.follow()
        Connections {
            target: root.podcasts
            function onAddressChanged() { if (root.podcasts.address === "") box.clear() }
        }
    }

    Text {
        id: problem
        objectName: "podcastsMessage"
        anchors { top: box.bottom; topMargin: 8; left: box.left; right: box.right }
        visible: text !== ""
        height: visible ? implicitHeight : 0
        text: root.podcasts ? (root.podcasts.message !== "" ? root.podcasts.message : root.podcasts.searchError) : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.paint.dangerText
        font.pixelSize: 13 * root.textScale
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    EmptyState {
        objectName: "podcastsEmpty"
        visible: root.podcasts !== null && root.podcasts.empty && root.podcasts.results.count === 0
        anchors { left: parent.left; right: parent.right; top: problem.bottom; bottom: parent.bottom }
        icon: "\u{1F399}"
        title: (KitTexts.revision, KitTexts.text("pcNoShows"))
        body: (KitTexts.revision, KitTexts.text("pcNoShowsSub"))
    }

    Flickable {
        id: scroller
        objectName: "podcastsList"
        visible: root.podcasts !== null && (!root.podcasts.empty || root.podcasts.results.count > 0)
        anchors { left: parent.left; right: parent.right; top: problem.bottom; topMargin: 8; bottom: parent.bottom }
        clip: true
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width

            SectionLabel {
                x: 24
                width: parent.width - 48
                visible: root.podcasts !== null && root.podcasts.results.count > 0
                topPadding: 8
                bottomPadding: 8
                text: (KitTexts.revision, KitTexts.text("pcResults"))
            }
            Repeater {
                model: root.podcasts ? root.podcasts.results : null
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
                    onTapped: root.podcasts.followResult(index)
                    onMarked: root.podcasts.followResult(index)
                }
            }
            SectionLabel {
                x: 24
                width: parent.width - 48
                topPadding: 8
                bottomPadding: 8
                text: (KitTexts.revision, KitTexts.text("pcYourShows"))
            }
            Repeater {
                model: root.podcasts ? root.podcasts.shows : null
                delegate: PodcastRow {
                    required property int index
                    required property string title
                    required property string author
                    required property string artwork
                    width: column.width
                    rowTitle: title
                    rowSubtitle: author
                    art: artwork
                    onTapped: root.podcasts.openShow(index)
                }
            }
            SectionLabel {
                x: 24
                width: parent.width - 48
                topPadding: 16
                bottomPadding: 8
                text: (KitTexts.revision, KitTexts.text("pcUpNext"))
            }
            Text {
                x: 24
                width: parent.width - 48
                visible: root.podcasts !== null && root.podcasts.upNext.count === 0
                text: (KitTexts.revision, KitTexts.text("pcAllHeard"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.paint.secondary
                font.pixelSize: 13 * root.textScale
            }
            Repeater {
                model: root.podcasts ? root.podcasts.upNext : null
                delegate: PodcastRow {
                    required property int index
                    required property string title
                    required property string show
                    required property string subtitle
                    required property string artwork
                    required property bool played
                    width: column.width
                    rowTitle: title
                    rowSubtitle: show === "" ? subtitle : (subtitle === "" ? show : show + " \u00B7 " + subtitle)
                    art: artwork
                    markLabel: (KitTexts.revision, KitTexts.text(played ? "pcMarkUnplayed" : "pcMarkPlayed"))
                    onTapped: root.podcasts.playEpisode(index)
                    onMarked: root.podcasts.togglePlayed(index)
                }
            }
        }
    }
}
