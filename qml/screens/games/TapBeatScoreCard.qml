import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The picture of a day's result that is shared: a fixed dark card of aspect 1.6 whatever the
// theme, with the accuracy squares, the best combo, the date and the streak.
Rectangle {
    id: root

    required property TapBeatState game
    readonly property color ink: "#F5F5F7"
    readonly property color softInk: Qt.rgba(ink.r, ink.g, ink.b, 0.7)
    readonly property real filled: Math.max(0, Math.min(1, game.scoreAccuracy)) * 5

    width: 480
    height: width / 1.6
    radius: 20
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: Qt.tint("#111114", Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35)) }
        GradientStop { position: 1; color: "#111114" }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: game.shareText

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10
        Text {
            text: "Pylo"
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.Bold
            color: root.softInk
        }
        Text {
            text: (KitTexts.revision, KitTexts.text("tbTapTheBeat"))
            textFormat: Text.PlainText
            font.pixelSize: 26
            font.weight: Font.Bold
            color: root.ink
        }
        RowLayout {
            spacing: 6
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    radius: 6
                    color: root.filled >= index + 1 ? "#2EA043" : root.filled >= index + 0.5 ? "#D4A72C" : "transparent"
                    border.width: root.filled >= index + 0.5 ? 0 : 1.5
                    border.color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.4)
                }
            }
            Text {
                Layout.leftMargin: 8
                text: root.game.scoreAccuracyText
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.weight: Font.Bold
                color: root.ink
            }
        }
        Text {
            text: root.game.scoreComboText
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: root.ink
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: root.game.scoreDate
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.softInk
            }
            Text {
                text: root.game.scoreStreakText
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.softInk
            }
        }
    }
}
