import QtQuick
import Pylo
import Pylo.Ui

// One episode in a list: its show (when given), title and facts, the progress of a running
// download, and a play button with the download's state under it. A tap or a right click
// opens the episode's sheet.
Pressable {
    id: root

    property string showLabel
    property string rowTitle
    property string facts
    property bool played
    property bool current
    property bool eqMoving
    property bool downloading
    // -1 while the download's size is not known.
    property real progress: 0
    property bool downloaded
    // The download action's label, empty for none.
    property string downloadLabel
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    signal play()
    signal sheet()
    signal download()

    height: texts.implicitHeight + 24
    pressedScale: 0.985
    semanticLabel: rowTitle
    onTapped: root.sheet()
    onMenuRequested: root.sheet()

    Rectangle {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 4; bottomMargin: 4 }
        radius: PyloRadius.card
        color: root.paint.fill4
    }
    Column {
        id: texts
        anchors {
            left: parent.left
            leftMargin: 28
            right: downloadButton.visible ? downloadButton.left : playColumn.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        spacing: 4
        Text {
            width: parent.width
            visible: root.showLabel !== ""
            text: root.showLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 11 * root.textScale
            font.weight: Font.DemiBold
            font.letterSpacing: 1.0
            color: PyloContext.accentText
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            text: root.rowTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.3
            font.pixelSize: 14 * root.textScale
            font.weight: Font.Medium
            color: root.played ? root.paint.secondary : root.paint.text
            Accessible.ignored: true
        }
        Row {
            width: parent.width
            spacing: 6
            visible: root.current || root.facts !== ""
            EqBars {
                objectName: "episodePlayingMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.current
                playing: root.eqMoving
                barHeight: 11
            }
            Text {
                objectName: "episodeFacts"
                width: parent.width - (root.current ? 24 : 0)
                text: root.facts
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 11 * root.textScale
                color: root.paint.tertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        ToolsBar {
            objectName: "episodeDownloadProgress"
            width: parent.width
            height: 3
            visible: root.downloading
            radius: 1.5
            determinate: root.progress >= 0
            fraction: Math.max(0, root.progress)
            label: root.rowTitle
        }
    }
    GhostButton {
        id: downloadButton
        anchors { right: playColumn.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        visible: root.downloadLabel !== ""
        label: root.downloadLabel
        onTapped: root.download()
    }
    Column {
        id: playColumn
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: 4
        CircleIconButton {
            objectName: "episodePlay"
            size: 34
            iconSize: 16
            icon: "glyphs/play.svg"
            glyph: root.current && root.eqMoving ? playingGlyph : null
            circleFill: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.16)
            ink: PyloContext.accentText
            label: (KitTexts.revision, KitTexts.text("commonPlay"))
            onTapped: root.play()
        }
        BundledSvgView {
            objectName: "episodeDownloaded"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.downloaded
            asset: "glyphs/download_circle.svg"
            tint: root.paint.tertiary
            width: 14
            height: 14
            Accessible.ignored: true
        }
    }
    Component {
        id: playingGlyph
        EqBars { playing: true; barHeight: 14; color: PyloContext.accentText }
    }
}
