import QtQuick
import QtQuick.Layouts
import Pylo.Ui

// What a friend plays right now: the song with a live progress bar and its times. Shown only
// while the friend listens; the progress comes from the model, moved on by its clock.
Rectangle {
    id: root

    property string trackTitle
    property string artist
    // 0..1, or below 0 without a known position.
    property real progress: -1
    property string elapsed
    property string duration
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: body.implicitHeight + 24
    radius: PyloRadius.card
    color: paint.fill8
    border.width: 1
    border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.3)
    Accessible.role: Accessible.Grouping
    Accessible.name: (KitTexts.revision, KitTexts.text("cmnListeningNow")) + ": " + trackTitle

    ColumnLayout {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 8

        RowLayout {
            spacing: 6
            Rectangle { width: 8; height: 8; radius: 4; color: root.paint.status }
            Text {
                text: (KitTexts.revision, KitTexts.text("cmnListeningNow"))
                textFormat: Text.PlainText
                font: PyloType.eyebrow
                color: root.paint.secondary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                width: 54
                height: 54
                radius: 8
                color: root.paint.fill14
                KitGlyph { anchors.centerIn: parent; glyph: "glyphs/menu_note.svg"; size: 22; color: root.paint.secondary }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "listeningNowTitle"
                    Layout.fillWidth: true
                    text: root.trackTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                Text {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.artist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
            EqBars { playing: true }
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.progress >= 0
            spacing: 4
            Rectangle {
                objectName: "listeningNowProgress"
                Layout.fillWidth: true
                height: 3
                radius: 1.5
                color: root.paint.fill14
                Rectangle {
                    width: parent.width * Math.max(0, root.progress)
                    height: parent.height
                    radius: 1.5
                    color: PyloContext.accent
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: root.elapsed
                    textFormat: Text.PlainText
                    font.pixelSize: 11 * PyloKit.textScale
                    color: root.paint.tertiary
                }
                Item { Layout.fillWidth: true }
                Text {
                    text: root.duration
                    textFormat: Text.PlainText
                    font.pixelSize: 11 * PyloKit.textScale
                    color: root.paint.tertiary
                }
            }
        }
    }
}
