import QtQuick
import Pylo
import Pylo.Ui

// A lyric card: the chosen lines in large type over a wash of the accent, with the song's
// cover, title and artist and the product's word at its foot. Drawn at the width it is given.
Item {
    id: root
    objectName: "lyricCard"

    property var lines: []
    property string title
    property string artist
    property string coverPath
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: column.implicitHeight + 48

    Rectangle {
        anchors.fill: parent
        radius: PyloRadius.card
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.paint.ops.wash(PyloContext.accent, 0.3) }
            GradientStop { position: 1; color: root.paint.surface }
        }
    }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        Rectangle { width: 34; height: 3; color: PyloContext.accent }
        Item { width: 1; height: 20 }
        Repeater {
            model: root.lines
            Text {
                required property string modelData
                width: column.width
                bottomPadding: 8
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.35
                font.family: root.paint.headingFamily
                font.pixelSize: 20
                font.weight: Font.DemiBold
                font.letterSpacing: -0.3
                color: root.paint.text
            }
        }
        Item { width: 1; height: 22 }
        Row {
            width: column.width
            spacing: 11
            ArtTile {
                size: 34
                radius: PyloRadius.chip
                coverPath: root.coverPath
            }
            Column {
                width: column.width - 34 - 11 - brand.width - 11
                Text {
                    width: parent.width
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                Text {
                    width: parent.width
                    text: root.artist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 11
                    color: root.paint.secondary
                }
            }
            Text {
                id: brand
                anchors.verticalCenter: parent.verticalCenter
                text: "PYLO"
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 2.6
                color: root.paint.tertiary
            }
        }
    }
}
