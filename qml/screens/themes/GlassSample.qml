import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// A frosted bar of one song in the theme of the nearest scope: blurred stripes of its colours
// under the page's glass veil, its cover, title and artist and a pause mark.
Item {
    id: root

    property var song: ({})
    // The glass values of the previewed theme (a ThemePreviewState).
    property var glass
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: 96
    clip: true
    Accessible.ignored: true

    Row {
        id: stripes
        anchors.fill: parent
        visible: false
        Repeater {
            model: [root.song.start, root.song.end, root.song.start, root.paint.text, root.song.end]
            Rectangle { required property var modelData; width: root.width / 5; height: root.height; color: modelData }
        }
    }
    FastBlur {
        anchors.fill: parent
        source: stripes
        radius: root.glass ? root.glass.glassSigma * 2 : 0
        transparentBorder: false
    }
    Rectangle {
        anchors.fill: parent
        color: root.glass ? root.glass.glassVeil : root.paint.bg
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        spacing: 12
        ArtTile {
            size: 44
            radius: root.glass ? root.glass.thumbRadius : PyloRadius.thumb
            gradientStart: root.song.start || "#555555"
            gradientEnd: root.song.end || "#333333"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.song.title || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.paint.headingFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                color: root.paint.text
            }
            Text {
                Layout.fillWidth: true
                text: root.song.artist || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.glass ? root.glass.bodyFamily : ""
                font.pixelSize: 12
                color: root.paint.secondary
            }
        }
        PlayPauseIcon {
            playing: true
            size: 20
            colour: PyloContext.accentGlyph
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: root.glass ? root.glass.glassLine : root.paint.hairline
    }
}
