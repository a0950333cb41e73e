import QtQuick
import Pylo
import Pylo.Ui

// The round tick of a selectable row while a selection is open.
Item {
    id: root
    objectName: "selectTick"

    property bool selected: false
    readonly property var paint: PyloThemeScope.colours

    implicitWidth: 22
    implicitHeight: 22
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.selected ? PyloContext.accent : "transparent"
        border.width: 1.5
        border.color: root.selected ? PyloContext.accent : root.paint.ops.dim(0.3)
    }
    BundledSvgView {
        anchors.centerIn: parent
        width: 14
        height: 14
        visible: root.selected
        asset: "glyphs/check.svg"
        tint: root.paint.ops.inkOn(PyloContext.accent)
    }
}
