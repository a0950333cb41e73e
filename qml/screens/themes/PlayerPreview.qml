import QtQuick
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// A strip of the now-playing screen drawn in a theme: sample song 1 in the theme's player
// look over the glows of its colours. A picture: it takes no input and is one element for
// screen readers.
Item {
    id: root

    property var theme
    property bool light: false
    // The frame is drawn in the applied theme.
    readonly property var frame: PyloThemeScope.colours

    implicitHeight: 168
    Accessible.role: Accessible.Graphic
    Accessible.name: (KitTexts.revision, KitTexts.text("thmPreview"))

    PlayerPreviewState {
        id: look
        theme: root.theme
        light: root.light
    }

    Item {
        id: strip
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: strip.width; height: strip.height; radius: PyloRadius.card }
        }

        PyloThemeScope {
            id: scope
            anchors.fill: parent
            theme: root.theme
            light: root.light
            fallbackAccent: PyloContext.ownPickedAccent
            enabled: false
            Accessible.ignored: true

            ArtGlows {
                anchors.fill: parent
                tint: look.glowTint
                shade: look.glowShade
                page: look.page
                on: look.glowsOn
            }
            Row {
                x: 16
                y: 16
                spacing: 16
                Item {
                    width: look.coverSize
                    height: look.coverSize
                    BoxShadow {
                        anchors.fill: parent
                        radius: look.coverRadius
                        shadows: look.coverShadows
                    }
                    ArtTile {
                        objectName: "player-preview-cover"
                        size: look.coverSize
                        radius: look.coverRadius
                        gradientStart: look.song.start
                        gradientEnd: look.song.end
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: strip.width - 48 - look.coverSize
                    spacing: 4
                    Text {
                        width: parent.width
                        text: look.song.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: look.titleFamily
                        font.pixelSize: look.titleSize
                        font.weight: look.titleWeight
                        color: scope.colours.text
                    }
                    Text {
                        width: parent.width
                        text: look.song.artist
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: look.bodyFamily
                        font.pixelSize: 14
                        color: scope.colours.secondary
                    }
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = false
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: PyloRadius.card
        border.width: 1
        border.color: root.frame.hairline
    }
}
