import QtQuick
import Pylo
import Pylo.Ui

// One station: its icon, name and line (the song on air while it plays), the playing row's
// save button and the star.
Pressable {
    id: root

    required property int index
    required property string name
    required property string subtitle
    required property string favicon
    required property color gradientStart
    required property color gradientEnd
    required property bool favourite
    required property bool playing
    required property bool onAir
    // A song heard on the radio is being looked up.
    property bool saving: false
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    signal starred()
    signal saveRequested(bool previous)

    height: Math.max(64, 16 + Math.ceil((15 + 12) * 1.3 * textScale) + 2)
    pressedScale: 0.985
    semanticLabel: name

    Rectangle {
        anchors.fill: parent
        color: root.playing ? (root.paint.highContrast ? root.paint.fill14 : root.paint.fill10) : "transparent"
    }
    // The station's icon, else its own colours with the broadcast glyph.
    ArtTile {
        id: picture
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        coverUrl: root.favicon
        gradientStart: root.gradientStart
        gradientEnd: root.gradientEnd
        glyph: "glyphs/broadcast.svg"
        size: 44
    }
    Column {
        anchors {
            left: picture.right
            leftMargin: 12
            right: save.visible ? save.left : star.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        Text {
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.playing ? PyloContext.accentText : root.paint.text
            font.pixelSize: 15 * root.textScale
            font.weight: Font.Medium
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            text: root.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.paint.secondary
            font.pixelSize: 12 * root.textScale
            Accessible.ignored: true
        }
    }
    CircleIconButton {
        id: save
        anchors { right: star.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        visible: root.onAir
        icon: "glyphs/bookmark_add.svg"
        label: (KitTexts.revision, KitTexts.text("a11ySaveOnAir"))
        tooltip: label
        ink: root.saving ? PyloContext.accentGlyph : root.paint.ops.dim(0.6)
        onTapped: root.saveRequested(false)
        onLongPressed: root.saveRequested(true)
    }
    CircleIconButton {
        id: star
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        icon: root.favourite ? "glyphs/star.svg" : "glyphs/star_outline.svg"
        label: (KitTexts.revision, KitTexts.text(root.favourite ? "a11yRemoveFavorite" : "a11yAddFavorite"))
        tooltip: label
        ink: root.favourite ? PyloContext.accentGlyph : root.paint.text
        onTapped: root.starred()
    }
}
