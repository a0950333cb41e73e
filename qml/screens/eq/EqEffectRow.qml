import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One effect: its title and what it does, with its switch; a tap anywhere toggles it.
PyloSwitchRow {
    id: root

    property string title
    property string subtitle
    readonly property var paint: PyloThemeScope.colours

    radius: PyloRadius.tile
    label: title
    implicitWidth: 0
    implicitHeight: Math.max(texts.implicitHeight, effectSwitch.implicitHeight) + 16

    ColumnLayout {
        id: texts
        anchors { left: parent.left; right: effectSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root.paint.text
        }
        Text {
            Layout.fillWidth: true
            text: root.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }
    }
    PyloSwitch {
        id: effectSwitch
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        value: root.value
    }
}
