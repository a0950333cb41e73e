import QtQuick
import QtQuick.Layouts
import Pylo.Ui

// One line of a shared card: the label, and the value at the far end on one line, both on
// one text baseline, in the card's fixed colours.
RowLayout {
    id: root

    property string label
    property string value
    property real valueSize: 14

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Text {
        Layout.alignment: Qt.AlignBaseline
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 1
        color: ShareCardPaint.label
        Accessible.ignored: true
    }
    Text {
        Layout.alignment: Qt.AlignBaseline
        Layout.fillWidth: true
        text: root.value
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: root.valueSize
        font.weight: Font.DemiBold
        color: ShareCardPaint.ink
        Accessible.ignored: true
    }
}
