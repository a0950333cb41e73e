import QtQuick
import Pylo
import Pylo.Ui

// One accent choice of the editor: a dot in its colour (the colour wheel for a custom one
// without a colour), ticked when chosen.
Pressable {
    id: root

    property var choice: ({})
    readonly property var paint: PyloThemeScope.colours
    readonly property bool selected: !!choice.selected

    implicitWidth: 44
    implicitHeight: 44
    pressedScale: 0.97
    semanticLabel: choice.label || ""
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    Rectangle {
        anchors.centerIn: parent
        width: 34
        height: 34
        radius: 17
        color: root.choice.colour || "transparent"
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? root.paint.text : root.paint.hairline
        ColourWheelItem {
            anchors.fill: parent
            anchors.margins: 1
            visible: !!root.choice.rainbow
        }
        BundledSvgView {
            anchors.centerIn: parent
            visible: root.selected && root.choice.colour !== undefined
            width: 16
            height: 16
            asset: "glyphs/check.svg"
            tint: root.choice.check || root.paint.text
            Accessible.ignored: true
        }
    }
}
