import QtQuick
import Pylo
import Pylo.Ui

// One catalogue song: its rank, cover, title over the artist (or album) with the catalogue's
// badge, and its length or the word for a preview. The current song is filled and accented.
Pressable {
    id: root

    property var row
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale
    readonly property bool current: row ? row.current : false

    height: Math.max(60, texts.implicitHeight + 16)
    radius: PyloRadius.thumb
    semanticLabel: row ? row.title : ""

    Rectangle {
        anchors.fill: parent
        visible: root.current
        color: root.paint.fill4
    }

    Text {
        id: rank
        x: 16
        width: visible ? 26 : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: root.row !== undefined && root.row !== null && root.row.rank > 0
        text: root.row ? root.row.rank : ""
        textFormat: Text.PlainText
        font.pixelSize: 14 * root.textScale
        font.weight: Font.Bold
        color: root.row && root.row.rank <= 3 ? PyloContext.accentText : root.paint.tertiary
        Accessible.ignored: true
    }

    Rectangle {
        id: art
        anchors { left: rank.right; leftMargin: rank.visible ? 4 : 8; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        radius: PyloRadius.thumb
        color: root.paint.fill8
        RemoteArt {
            anchors.fill: parent
            size: 44
            radius: PyloRadius.thumb
            url: root.row ? root.row.coverUrl : ""
        }
    }

    Column {
        id: texts
        anchors { left: art.right; leftMargin: 12; right: time.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2
        Text {
            width: parent.width
            text: root.row ? root.row.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 15 * root.textScale
            font.weight: Font.Medium
            color: root.current ? PyloContext.accentText : root.paint.text
            Accessible.ignored: true
        }
        Row {
            width: parent.width
            spacing: 6
            Text {
                width: Math.min(implicitWidth, parent.width - badge.width - 6)
                anchors.verticalCenter: parent.verticalCenter
                text: root.row ? root.row.subtitle : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12 * root.textScale
                color: root.paint.secondary
                Accessible.ignored: true
            }
            SourceBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                key: "deezer"
            }
        }
    }

    Text {
        id: time
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: root.row ? root.row.trailing : ""
        textFormat: Text.PlainText
        font.pixelSize: 12 * root.textScale
        color: root.paint.tertiary
        Accessible.ignored: true
    }
}
