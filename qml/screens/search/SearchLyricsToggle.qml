import QtQuick
import Pylo
import Pylo.Ui

// The lyrics toggle: on, the library's song search also finds the query in stored lyrics.
ToolbarLink {
    id: root
    objectName: "searchLyricsToggle"

    property SearchScreenState search
    readonly property bool lit: search !== null && search.lyrics
    readonly property color tone: lit ? PyloContext.accentText : PyloThemeScope.colours.tertiary

    toggle: true
    on: lit
    underline: false
    semanticLabel: (KitTexts.revision, KitTexts.text("searchLyrics"))
    onTapped: if (search) search.toggleLyrics()

    Row {
        spacing: 5
        BundledSvgView {
            anchors.verticalCenter: parent.verticalCenter
            width: 13 * PyloKit.textScale
            height: width
            asset: "glyphs/mic.svg"
            tint: root.tone
            opacity: root.lit ? 1 : 0.8
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.semanticLabel
            font.pixelSize: 12 * PyloKit.textScale
            font.weight: root.lit ? Font.DemiBold : Font.Normal
            color: root.tone
            Accessible.ignored: true
        }
    }
}
