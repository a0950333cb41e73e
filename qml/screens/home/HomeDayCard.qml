import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song most heard on this date in an earlier year; a tap plays it, the cross hides the
// card for the rest of the day.
Pressable {
    id: root
    objectName: "homeOnThisDay"

    property string eyebrow
    property var tile
    readonly property var paint: PyloThemeScope.colours
    signal closed()

    implicitHeight: visible ? line.implicitHeight + 24 : 0
    pressedScale: 0.97
    radius: PyloRadius.tile
    semanticLabel: tile ? eyebrow + ", " + tile.title + ", " + tile.subtitle : ""

    Rectangle {
        anchors.fill: parent
        radius: PyloRadius.tile
        color: root.paint.surface
    }

    RowLayout {
        id: line
        x: 12
        y: 12
        width: root.width - 24
        spacing: 14
        ArtTile {
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            size: 52
            radius: PyloRadius.control
            hasTrack: root.tile ? root.tile.hasTrack : false
            coverPath: root.tile ? root.tile.trackCoverPath : ""
            coverUrl: root.tile ? root.tile.trackCoverUrl : ""
            gradientStart: root.tile ? root.tile.gradientStart : "#555555"
            gradientEnd: root.tile ? root.tile.gradientEnd : "#333333"
        }
        Column {
            Layout.fillWidth: true
            spacing: 3
            Text {
                width: parent.width
                text: root.eyebrow
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.letterSpacing: 1.0
                color: root.paint.tertiary
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: root.tile ? root.tile.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.paint.headingFamily
                font.pixelSize: 17 * PyloKit.textScale
                font.weight: Font.DemiBold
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
        CircleIconButton {
            objectName: "homeOnThisDayClose"
            icon: "glyphs/close.svg"
            iconSize: 14
            size: 32
            circleFill: "transparent"
            ink: root.paint.quaternary
            label: root.tile ? root.tile.closeLabel : ""
            onTapped: root.closed()
        }
    }
}
