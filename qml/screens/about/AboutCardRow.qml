import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A row of the about page's card: its title filling the row and the chevron.
Pressable {
    id: root

    property string title
    readonly property var paint: PyloThemeScope.colours

    pressedScale: 0.985
    semanticLabel: title
    implicitHeight: label.implicitHeight + 32

    Text {
        id: label
        anchors { left: parent.left; right: chevron.left; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 8 }
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: root.paint.headingFamily
        font.pixelSize: 15 * PyloKit.textScale
        font.weight: Font.Medium
        color: root.paint.text
        Accessible.ignored: true
    }
    SheetChevron {
        id: chevron
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
    }
}
