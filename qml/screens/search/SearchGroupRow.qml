import QtQuick
import Pylo
import Pylo.Ui

// An artist or album result: its first song's cover, the name over the count words or the
// album artist, and a chevron. A tap opens its page; a secondary click or the context-menu key
// opens the menu of its songs.
Pressable {
    id: root

    property var facts
    property bool artist: true
    readonly property var paint: PyloThemeScope.colours

    signal menuAt(real x, real y)

    implicitHeight: 60
    pressedScale: 0.985
    semanticLabel: facts ? facts.title + ", " + facts.subtitle : ""
    semanticButton: true
    onMenuRequested: (position) => {
        const local = root.mapFromGlobal(position.x, position.y)
        root.menuAt(local.x, local.y)
    }

    ArtTile {
        id: cover
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        size: 44
        radius: root.artist ? PyloRadius.card : PyloRadius.chip
        coverPath: root.facts ? root.facts.coverPath : ""
        coverUrl: root.facts ? root.facts.coverUrl : ""
        gradientStart: root.facts ? root.facts.gradientStart : "#555555"
        gradientEnd: root.facts ? root.facts.gradientEnd : "#333333"
    }
    Column {
        anchors { left: cover.right; leftMargin: 14; right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        Text {
            width: parent.width
            text: root.facts ? root.facts.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.family: root.paint.headingFamily
            font.pixelSize: 15 * PyloKit.textScale
            font.weight: Font.Medium
            color: root.paint.text
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            text: root.facts ? root.facts.subtitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.ignored: true
        }
    }
    BundledSvgView {
        id: chevron
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 16
        height: 16
        asset: "glyphs/chevron.svg"
        tint: root.paint.tertiary
        rotation: LayoutMirroring.enabled ? 180 : 0
        Accessible.ignored: true
    }
}
