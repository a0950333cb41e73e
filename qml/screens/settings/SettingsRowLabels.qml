import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A settings row's title over its subtitle, both at the reading start: a subtitle of key names
// ("F11") in a right-to-left language stands under its title, not at the far side.
ColumnLayout {
    id: root

    property string title
    property string subtitle
    readonly property var paint: PyloThemeScope.colours

    spacing: 2

    Text {
        Layout.fillWidth: true
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: root.paint.headingFamily
        font.pixelSize: 15 * PyloKit.textScale
        font.weight: Font.Medium
        color: root.paint.text
        Accessible.ignored: true
    }
    Text {
        Layout.fillWidth: true
        visible: root.subtitle !== ""
        text: root.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.secondary
        Accessible.ignored: true
    }
}
