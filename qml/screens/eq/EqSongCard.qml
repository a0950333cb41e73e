import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song now playing: whether it keeps bands of its own, and the button that keeps or
// forgets them.
Rectangle {
    id: root
    objectName: "eqSongCard"

    property EqScreenState eq
    readonly property bool own: eq !== null && eq.songOwn
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: card.implicitHeight + 32
    radius: PyloRadius.tile
    color: paint.fill8
    border.width: own ? 1 : 0
    border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.38)

    ColumnLayout {
        id: card
        x: 16
        y: 16
        width: root.width - 32
        spacing: 2
        Text {
            text: (KitTexts.revision, KitTexts.text("eqThisSong"))
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: root.paint.tertiary
        }
        Text {
            objectName: "eqSongTitle"
            Layout.fillWidth: true
            text: root.eq ? root.eq.songTitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: root.paint.text
        }
        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text(root.own ? "eqSongOwnSub" : "eqSongUsualSub"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }
        GhostButton {
            objectName: "eqSongForget"
            Layout.topMargin: 12
            visible: root.own
            label: (KitTexts.revision, KitTexts.text("eqSongForget"))
            onTapped: root.eq.forgetSongBands()
        }
        AccentButton {
            objectName: "eqSongKeep"
            Layout.topMargin: 12
            visible: !root.own
            enabled: root.eq !== null && root.eq.enabled
            label: (KitTexts.revision, KitTexts.text("eqSongKeep"))
            onTapped: root.eq.keepForSong()
        }
    }
}
