import QtQuick
import Pylo
import Pylo.Ui

// A whole-row switch of the podcast and radio sheets: a glyph, the label with its detail below,
// and the switch.
PyloSwitchRow {
    id: root

    property string glyph
    property string detail
    readonly property var paint: PyloThemeScope.colours

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(texts.implicitHeight, toggleSwitch.implicitHeight) + 24
    Accessible.description: detail

    KitGlyph {
        id: mark
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        glyph: root.glyph
        color: root.value ? PyloContext.accentText : root.paint.ops.dim(0.7)
    }
    Column {
        id: texts
        anchors { left: mark.right; leftMargin: 14; right: toggleSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        Text {
            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 15
            font.weight: Font.Medium
            color: root.paint.text
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            visible: root.detail !== ""
            text: root.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.tertiary
            Accessible.ignored: true
        }
    }
    PyloSwitch {
        id: toggleSwitch
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        value: root.value
    }
}
