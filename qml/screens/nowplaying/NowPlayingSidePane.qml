import QtQuick
import Pylo
import Pylo.Ui

// The pane beside the page on a wide desktop window: the queue or the lyrics, with its tab and
// a close button.
Rectangle {
    id: root

    property QtObject nav
    property NowPlayingModel now
    readonly property var paint: PyloThemeScope.colours
    readonly property bool lyrics: now !== null && now.nowPane === "lyrics"

    width: 360
    color: Qt.rgba(paint.surface.r, paint.surface.g, paint.surface.b, 0.72)

    Rectangle {
        anchors.left: parent.left
        width: 1
        height: parent.height
        color: root.paint.hairline
    }

    Item {
        id: top
        width: parent.width
        height: 24 + Math.max(tab.implicitHeight, 44) + 8

        Pressable {
            id: tab
            objectName: "npPaneQueueTab"
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 24
            implicitWidth: tabText.implicitWidth + 16
            implicitHeight: tabText.implicitHeight + 16
            pressedScale: 0.97
            radius: PyloRadius.chip
            semanticLabel: tabText.text
            Accessible.role: Accessible.PageTab
            Accessible.selected: true
            Text {
                id: tabText
                x: 8
                y: 8
                text: KitTexts.revision, KitTexts.text(root.lyrics ? "lyLyrics" : "npUpNext")
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: root.paint.text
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
