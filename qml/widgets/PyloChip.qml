import QtQuick
import Pylo
import Pylo.Ui

// A filter chip: a rounded label, filled with the accent when selected, struck through when it
// stands for something excluded. `dense` is the small form.
Pressable {
    id: root

    property string label
    property string icon
    property bool selected: false
    property bool dense: false
    property bool announceSelected: false
    property bool exclusive: false
    property bool struck: false
    property string semanticsValue
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property color ink: selected ? paint.onAccent : (struck ? paint.tertiary : paint.secondary)
    readonly property real padH: dense ? 8 : 12
    readonly property real padV: dense ? 4 : 8
    readonly property real outside: dense ? 4 : 0

    pressedScale: 0.97
    radius: PyloRadius.chip
    fillInset: outside
    semanticLabel: label
    implicitWidth: (iconText.visible ? iconText.implicitWidth + content.spacing : 0) + labelText.implicitWidth + 2 * padH
    implicitHeight: Math.max(labelText.implicitHeight, iconText.visible ? iconText.implicitHeight : 0) + 2 * padV + 2 * outside

    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.Button
    Accessible.checkable: announceSelected
    Accessible.checked: announceSelected && selected
    Accessible.description: semanticsValue

    Rectangle {
        objectName: "chipFill"
        anchors.fill: parent
        anchors.topMargin: root.outside
        anchors.bottomMargin: root.outside
        radius: PyloRadius.chip
        color: root.selected ? root.accent : (root.paint.highContrast ? root.paint.fill14 : root.paint.fill8)
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: root.dense ? 4 : 6
        Text {
            id: iconText
            visible: root.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon
            font.pixelSize: root.dense ? 12 : 14
            color: root.ink
            Accessible.ignored: true
        }
        Text {
            id: labelText
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - 2 * root.padH - (iconText.visible ? iconText.implicitWidth + content.spacing : 0)))
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.strikeout: root.struck
            color: root.ink
            Accessible.ignored: true
            // The strike-through is drawn in tertiary even on a selected chip.
            Rectangle {
                visible: root.struck && root.selected
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: root.paint.tertiary
            }
        }
    }
}
