import QtQuick
import Pylo
import Pylo.Ui

// One show or episode: its picture, title and line below, and an optional mark button.
Pressable {
    id: root

    property string rowTitle
    property string rowSubtitle
    property string art
    // The placeholder's colours where the row has no picture: the show's on its page.
    property color gradientStart: PyloContext.accent
    property color gradientEnd: paint.ops.accentDeep(PyloContext.accent, 0.5)
    property string markLabel
    // With an icon the mark is a round button, `markLabel` its accessible name.
    property string markIcon
    property string extraLabel
    // A second round button before the mark, `sideLabel` its tooltip; a long press is `sideHeld`.
    property string sideIcon
    property string sideLabel
    property color sideInk: paint.text
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    signal marked()
    signal extra()
    signal side()
    signal sideHeld()

    height: Math.max(64, 16 + Math.ceil((15 + 12) * 1.3 * textScale) + 2)
    pressedScale: 0.985
    semanticLabel: rowTitle

    ArtTile {
        id: picture
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        coverUrl: root.art
        gradientStart: root.gradientStart
        gradientEnd: root.gradientEnd
        glyph: "glyphs/mic.svg"
        size: 48
        radius: PyloRadius.control
    }
    Column {
        anchors {
            left: picture.right
            leftMargin: 12
            right: extraButton.visible ? extraButton.left : sideRound.visible ? sideRound.left
                 : markButton.visible ? markButton.left : markRound.visible ? markRound.left : parent.right
            rightMargin: sideRound.visible || markButton.visible || markRound.visible ? 8 : 24
            verticalCenter: parent.verticalCenter
        }
        Text {
            width: parent.width
            text: root.rowTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.paint.text
            font.pixelSize: 15 * root.textScale
            font.weight: Font.Medium
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: root.rowSubtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.paint.secondary
            font.pixelSize: 12 * root.textScale
            Accessible.ignored: true
        }
    }
    GhostButton {
        id: extraButton
        anchors { right: markButton.visible ? markButton.left : markRound.visible ? markRound.left : parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        visible: root.extraLabel !== ""
        label: root.extraLabel
        onTapped: root.extra()
    }
    CircleIconButton {
        id: sideRound
        anchors { right: markRound.visible ? markRound.left : parent.right; rightMargin: markRound.visible ? 4 : 16; verticalCenter: parent.verticalCenter }
        visible: root.sideIcon !== ""
        icon: root.sideIcon
        label: root.sideLabel
        tooltip: root.sideLabel
        ink: root.sideInk
        onTapped: root.side()
        onLongPressed: root.sideHeld()
    }
    CircleIconButton {
        id: markRound
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: root.markIcon !== ""
        icon: root.markIcon
        label: root.markLabel
        onTapped: root.marked()
    }
    GhostButton {
        id: markButton
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: root.markLabel !== "" && root.markIcon === ""
        label: root.markLabel
        onTapped: root.marked()
    }
}
