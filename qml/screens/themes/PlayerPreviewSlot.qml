import QtQuick
import Pylo
import Pylo.Ui

// The player section's picture of the draft: its now-playing page at the preview's
// brightness, with the cover in the theme's shape. A picture: one element for screen readers.
Rectangle {
    id: root

    property var theme
    property bool light: false
    property string artShape: "rounded"
    property bool artShadow: true
    property bool coverGlow: true
    // {title, artist, start, end}: one of the editor's sample songs.
    property var song: ({})
    readonly property var frame: PyloThemeScope.colours

    implicitHeight: 180
    radius: PyloRadius.card
    color: "transparent"
    border.width: 1
    border.color: frame.hairline
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: (KitTexts.revision, KitTexts.text("thmSecPlayer"))

    PyloThemeScope {
        anchors.fill: parent
        anchors.margins: 1
        theme: root.theme
        light: root.light
        fallbackAccent: PyloContext.accent

        Rectangle {
            id: page
            readonly property var paint: PyloThemeScope.colours
            anchors.fill: parent
            radius: PyloRadius.card
            gradient: Gradient {
                GradientStop { position: 0; color: root.coverGlow && root.song.start ? root.song.start : page.paint.bg }
                GradientStop { position: 1; color: page.paint.bg }
            }

            PyloShadow {
                anchors.fill: cover
                visible: root.artShadow
                radius: cover.radius
            }
            Rectangle {
                id: cover
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 120
                radius: root.artShape === "circle" ? 60 : root.artShape === "square" ? 0 : PyloRadius.tile
                gradient: Gradient {
                    GradientStop { position: 0; color: root.song.start || "transparent" }
                    GradientStop { position: 1; color: root.song.end || "transparent" }
                }
            }
            Column {
                anchors { left: cover.right; leftMargin: 20; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                spacing: 6
                Text { width: parent.width; text: root.song.title || ""; textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 18; font.weight: Font.Bold; color: page.paint.text }
                Text { width: parent.width; text: root.song.artist || ""; textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 13; color: page.paint.secondary }
                Rectangle {
                    width: parent.width
                    height: 3
                    radius: 1.5
                    color: page.paint.fill10
                    Rectangle { width: parent.width * 0.4; height: 3; radius: 1.5; color: PyloContext.accent }
                }
            }
        }
    }
}
