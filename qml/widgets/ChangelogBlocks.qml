import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Release notes as blocks: version headings, section labels, bullets with their dot and
// running text. `rows` holds {kind, text}; every text is the product's own, shown as plain text.
ColumnLayout {
    id: root

    property var rows: []
    readonly property var paint: PyloThemeScope.colours

    spacing: 0

    Repeater {
        model: root.rows
        delegate: Item {
            id: block
            required property var modelData
            readonly property string kind: modelData.kind
            readonly property real above: kind === "version" || kind === "section" ? 16 : 0
            readonly property real below: kind === "version" ? 4 : 8
            Layout.fillWidth: true
            implicitHeight: above + content.implicitHeight + below

            Item {
                id: content
                y: block.above
                width: parent.width
                implicitHeight: block.kind === "bullet" ? bulletText.implicitHeight : plain.implicitHeight

                Text {
                    id: plain
                    visible: block.kind !== "bullet"
                    width: parent.width
                    text: block.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: block.kind === "version" ? root.paint.headingFamily : Qt.application.font.family
                    font.pixelSize: block.kind === "version" ? 20 : block.kind === "section" ? 12 : 14
                    font.weight: block.kind === "version" || block.kind === "section" ? Font.Bold : Font.Normal
                    font.letterSpacing: block.kind === "section" ? 0.6 : 0
                    lineHeight: block.kind === "paragraph" ? 1.45 : 1
                    color: block.kind === "paragraph" ? root.paint.secondary : root.paint.text
                    Accessible.role: block.kind === "paragraph" ? Accessible.StaticText : Accessible.Heading
                    Accessible.name: text
                }
                Rectangle {
                    visible: block.kind === "bullet"
                    y: 8
                    width: 4
                    height: 4
                    radius: 2
                    color: root.paint.text
                    opacity: 0.35
                }
                Text {
                    id: bulletText
                    visible: block.kind === "bullet"
                    x: 12
                    width: parent.width - 12
                    text: block.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    lineHeight: 1.45
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
