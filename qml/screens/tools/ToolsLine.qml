import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A wrapped line of words on the library tools page.
Text {
    readonly property var paint: PyloThemeScope.colours

    Layout.fillWidth: true
    visible: text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: paint.text
    font.pixelSize: 14 * PyloKit.textScale
    lineHeight: 1.3
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
