import QtQuick
import QtQuick.Controls
import Pylo.Ui

// A round icon button whose whole hit square takes taps; the circle sits centred in it.
Pressable {
    id: root

    property bool highlightPressed: false
    // A glyph of the kit's pictures, such as "glyphs/back.svg"; drawn in `ink`.
    property string icon
    // A glyph that points along the reading direction (back, forward) turns round right to left.
    property bool directional: false
    property Component glyph
    property string label
    property string tooltip
    // The key bound to the keyboard command this button mirrors; empty when none.
    property string shortcutKey
    property real tapSize: 44
    property real size: 44
    property real iconSize: 18
    property color circleFill: PyloThemeScope.colours.fill8
    property color ink: PyloThemeScope.colours.text
    property color hoverFill: PyloThemeScope.colours.fill10

    readonly property real hit: PyloKit.hitSide(tapSize, size)
    readonly property real glyphSize: PyloKit.glyphFor(iconSize, size)

    implicitWidth: hit
    implicitHeight: hit
    pressedScale: 0.88
    fill: hoverFill
    radius: hit / 2
    fillWhilePressed: highlightPressed
    semanticLabel: label

    Item {
        width: root.hit
        height: root.hit
        Rectangle {
            anchors.centerIn: parent
            width: root.size
            height: root.size
            radius: root.size / 2
            color: root.circleFill
        }
        BundledSvgView {
            anchors.centerIn: parent
            visible: !root.glyph && root.icon !== ""
            asset: root.glyph ? "" : root.icon
            tint: root.ink
            width: root.glyphSize
            height: root.glyphSize
            transform: Scale {
                xScale: root.directional && root.LayoutMirroring.enabled ? -1 : 1
                origin.x: root.glyphSize / 2
            }
            Accessible.ignored: true
        }
        Loader {
            anchors.centerIn: parent
            active: !!root.glyph
            sourceComponent: root.glyph
            width: root.glyphSize
            height: root.glyphSize
        }
    }

    ToolTip {
        id: tip
        objectName: "circleTip"
        visible: root.hovered && text !== ""
        delay: 600
        text: root.tooltip || KitWords.withShortcut(root.label, root.shortcutKey)
    }
    // The tooltip says what the label already tells a screen reader: keep it out of the tree.
    Binding { target: tip.contentItem ? tip.contentItem.parent : null; property: "Accessible.ignored"; value: true }
    Binding { target: tip.contentItem; property: "Accessible.ignored"; value: true }
}
