import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A row of the most played section: the cover, the title over the artist, the play count.
Pressable {
    id: root

    property var tile
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: Math.max(44, texts.implicitHeight) + 16
    pressedScale: 0.985
    semanticLabel: tile ? tile.title + ", " + tile.subtitle + ", " + tile.trailing : ""

    RowLayout {
        x: 24
        y: 8
        width: root.width - 48
        height: root.height - 16
        spacing: 12
        PlaylistArt {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            size: 44
            radius: PyloRadius.control
            hasTrack: root.tile ? root.tile.hasTrack : false
            trackCoverPath: root.tile ? root.tile.trackCoverPath : ""
            trackCoverUrl: root.tile ? root.tile.trackCoverUrl : ""
            gradientStart: root.tile ? root.tile.gradientStart : "#555555"
            gradientEnd: root.tile ? root.tile.gradientEnd : "#333333"
        }
        Column {
            id: texts
            Layout.fillWidth: true
            Text {
                width: parent.width
                text: root.tile ? root.tile.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.paint.headingFamily
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.Medium
                color: root.paint.text
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: root.tile ? root.tile.subtitle : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.ignored: true
            }
        }
        Text {
            text: root.tile ? root.tile.trailing : ""
            textFormat: Text.PlainText
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.tertiary
            Accessible.ignored: true
        }
    }
}
