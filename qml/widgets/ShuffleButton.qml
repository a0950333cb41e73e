import QtQuick
import Pylo.Ui

// The small round shuffle button of section headers.
Pressable {
    id: root

    property string label
    property real iconSize: 16

    implicitWidth: 16 + iconSize
    implicitHeight: 12 + iconSize
    pressedScale: 0.86
    fill: PyloThemeScope.colours.fill10
    radius: PyloRadius.chip
    semanticLabel: label

    Item {
        width: root.implicitWidth
        height: root.implicitHeight
        BundledSvgView {
            anchors.centerIn: parent
            asset: "glyphs/shuffle.svg"
            tint: PyloContext.accentGlyph
            width: root.iconSize
            height: root.iconSize
            Accessible.ignored: true
        }
    }
}
