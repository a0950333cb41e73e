import QtQuick
import Pylo
import Pylo.Ui

// One block of a legal document: a heading, a bulleted item with its accent dot, or a
// paragraph.
Item {
    id: root

    property var block
    readonly property var paint: PyloThemeScope.colours
    readonly property bool heading: block.kind === "heading"
    readonly property bool bullet: block.kind === "bullet"

    implicitHeight: words.implicitHeight + (heading ? 24 + 8 : bullet ? 8 : 12)

    Rectangle {
        visible: root.bullet
        x: 24 + 4
        y: 8
        width: 4
        height: 4
        radius: 2
        color: PyloContext.accent
    }
    Text {
        id: words
        x: root.bullet ? 24 + 4 + 4 + 8 : 24
        y: root.heading ? 24 : 0
        width: root.width - x - 24
        text: root.block.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        lineHeight: root.heading ? 1 : 1.6
        font.family: root.heading ? root.paint.headingFamily : Qt.application.font.family
        font.pixelSize: (root.heading ? 15 : 14) * PyloKit.textScale
        font.weight: root.heading ? Font.Bold : Font.Normal
        color: root.heading ? root.paint.text : root.paint.secondary
        Accessible.role: root.heading ? Accessible.Heading : Accessible.StaticText
        Accessible.name: text
    }
}
