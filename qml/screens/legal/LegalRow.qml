import QtQuick
import Pylo
import Pylo.Ui

// A row of the legal page's and the licences page's cards: a title, an optional line under it,
// and the chevron.
Pressable {
    id: root

    property string title
    property string line
    readonly property var paint: PyloThemeScope.colours

    pressedScale: 0.985
    semanticLabel: title
    Accessible.description: line
    implicitHeight: texts.implicitHeight + (line === "" ? 32 : 24)

    Column {
        id: texts
        anchors { left: parent.left; right: chevron.left; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 8 }
        spacing: 2
        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: root.paint.headingFamily
            font.pixelSize: 15 * PyloKit.textScale
            font.weight: Font.Medium
            color: root.paint.text
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            visible: root.line !== ""
            text: root.line
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.ignored: true
        }
    }
    SheetChevron {
        id: chevron
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
    }
}
