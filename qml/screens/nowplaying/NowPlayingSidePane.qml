import QtQuick
import Pylo
import Pylo.Ui

// The pane beside the page on a wide desktop window: the queue or the lyrics, with a tab for
// each (lyrics only for a song that has them) and a close button.
Rectangle {
    id: root

    property QtObject nav
    property NowPlayingModel now
    readonly property var paint: PyloThemeScope.colours
    readonly property bool lyricsAllowed: now !== null && now.actionSlots.indexOf("lyrics") >= 0
    readonly property bool lyrics: lyricsAllowed && now.nowPane === "lyrics"

    width: 360
    color: Qt.rgba(paint.surface.r, paint.surface.g, paint.surface.b, 0.72)

    // A tab of the pane: the one shown is in ink and marked selected; a tap on another one
    // switches to its pane.
    component PaneTab: Pressable {
        id: paneTab
        property string pane
        property string key
        readonly property bool shown: root.now !== null && root.now.nowPane === pane && (pane !== "lyrics" || root.lyrics)
        implicitWidth: paneText.implicitWidth + 16
        implicitHeight: paneText.implicitHeight + 16
        pressedScale: 0.97
        radius: PyloRadius.chip
        semanticLabel: paneText.text
        Accessible.role: Accessible.PageTab
        Accessible.selected: shown
        onTapped: if (!shown) root.now.toggleNowPane(pane)
        Text {
            id: paneText
            x: 8
            y: 8
            text: KitTexts.revision, KitTexts.text(paneTab.key)
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: paneTab.shown ? root.paint.text : root.paint.tertiary
        }
    }

    Rectangle {
        anchors.left: parent.left
        width: 1
        height: parent.height
        color: root.paint.hairline
    }

    Item {
        id: top
        width: parent.width
        height: 24 + Math.max(tabs.implicitHeight, 44) + 8

        Row {
            id: tabs
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 24
            PaneTab {
                objectName: "npPaneLyricsTab"
                visible: root.lyricsAllowed
                pane: "lyrics"
                key: "lyLyrics"
            }
            PaneTab {
                objectName: "npPaneQueueTab"
                pane: "queue"
                key: "npUpNext"
            }
        }
        CircleIconButton {
            objectName: "npPaneClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 24
            icon: "glyphs/close.svg"
            size: 38
            iconSize: 16
            circleFill: "transparent"
            ink: root.paint.secondary
            label: KitTexts.revision, KitTexts.text("commonClose")
            onTapped: root.now.toggleNowPane(root.now.nowPane)
        }
    }

    Loader {
        objectName: "npPaneLyrics"
        active: root.lyrics
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 1
        sourceComponent: Component { LyricsPanel { nav: root.nav; trackId: root.now.trackId } }
    }
    QueueList {
        objectName: "npPaneQueue"
        visible: !root.lyrics && root.now.queueCount > 0
        nav: root.nav
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 1
    }
    Text {
        visible: !root.lyrics && root.now.queueCount === 0
        anchors.centerIn: parent
        text: KitTexts.revision, KitTexts.text("queueEmpty")
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: root.paint.secondary
    }
}
