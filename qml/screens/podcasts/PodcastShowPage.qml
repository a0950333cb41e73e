import QtQuick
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
        actions: GhostButton {
            objectName: "podcastShowUnfollow"
            visible: root.show !== null && root.show.following
            destructive: true
            label: (KitTexts.revision, KitTexts.text("pcUnfollow"))
            onTapped: root.show.unfollow()
        }
    }

    Flickable {
        id: scroller
        objectName: "podcastShowList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width
            spacing: 8

            Row {
                x: 24
                width: parent.width - 48
                spacing: 16
                RemoteArt {
                    id: cover
                    url: root.show ? root.show.artwork : ""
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
                        elide: Text.ElideRight
                        color: root.paint.secondary
                        font.pixelSize: 13 * root.textScale
                    }
                    AccentButton {
                        objectName: "podcastShowPlayLatest"
                        label: (KitTexts.revision, KitTexts.text("pcPlayLatest"))
                        enabled: root.show !== null && root.show.episodes.count > 0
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
                maximumLineCount: 6
                elide: Text.ElideRight
                color: root.paint.text
                font.pixelSize: 13 * root.textScale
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
            SectionLabel {
                x: 24
                width: parent.width - 48
                topPadding: 8
                text: (KitTexts.revision, KitTexts.text("pcEpisodesLabel"))
            }
            Repeater {
                model: root.show ? root.show.episodes : null
                delegate: PodcastRow {
                    required property int index
                    required property string title
                    required property string subtitle
                    required property string artwork
                    required property bool played
                    required property string download
                    width: column.width
                    rowTitle: title
                    extraLabel: (KitTexts.revision, KitTexts.text(download === "running" ? "pcCancelDownload"
                        : download === "done" ? "pcRemoveDownload" : download === "failed" ? "pcDownloadAgain" : "pcDownload"))
                    onExtra: root.show.toggleDownload(index)
                    rowSubtitle: played ? (KitTexts.revision, KitTexts.text("pcPlayed")) + (subtitle === "" ? "" : " \u00B7 " + subtitle) : subtitle
                    art: artwork
                    markLabel: (KitTexts.revision, KitTexts.text(played ? "pcMarkUnplayed" : "pcMarkPlayed"))
                    onTapped: root.show.playEpisode(index)
                    onMarked: root.show.togglePlayed(index)
                }
            }
        }
    }
}
