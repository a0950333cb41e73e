import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A card's or a section's heading, with its subtitle under it when there is one.
ColumnLayout {
    id: root

    property string title
    property string subtitle
    readonly property var paint: PyloThemeScope.colours

    Layout.fillWidth: true
    spacing: 3
    Text {
        Layout.fillWidth: true
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: root.paint.headingFamily
        font.pixelSize: 17 * PyloKit.textScale
        font.weight: Font.Bold
        color: root.paint.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        Layout.fillWidth: true
        visible: root.subtitle !== ""
        text: root.subtitle
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 13 * PyloKit.textScale
        color: root.paint.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
