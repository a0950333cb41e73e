import QtQuick
import QtQuick.Controls
import Pylo.Ui

// The round shuffle or repeat toggle: its glyph, and an accent dot under it while the mode
// is on. `toggled` (when set) makes it a toggle for screen readers; `value` tells the mode.
Pressable {
    id: root

    property bool on: false
    property string label
    property string icon
    property real iconSize: 21
    property color iconColour: on ? PyloContext.accentGlyph : PyloThemeScope.colours.ops.dim(0.5)
    property var toggled: undefined
    property string value
    property string badge
    property real size: 44
    // Shown after 600 ms of hovering; none by default.
    property string tooltip

    signal triggered()

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    pressedScale: 0.88
    fill: PyloThemeScope.colours.fill10
    semanticLabel: label
    semanticButton: toggled === undefined
    Accessible.checkable: toggled !== undefined
    Accessible.checked: toggled === true
    Accessible.description: value
    onTapped: {
        PyloHaptics.select()
        root.triggered()
    }

    Item {
        width: root.size
        height: root.size
        BundledSvgView {
            id: glyph
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            asset: root.icon
            tint: root.iconColour
            Accessible.ignored: true
        }
        Rectangle {
            objectName: "modeBadge"
            visible: root.badge !== ""
            x: glyph.x + glyph.width + 7 - width
            y: glyph.y - 4
            width: badgeText.implicitWidth + 8
            height: badgeText.implicitHeight
            radius: PyloRadius.chip
            color: PyloContext.accent
            Accessible.ignored: true
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: root.badge
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Bold
                color: PyloThemeScope.colours.onAccent
            }
        }
        Rectangle {
            objectName: "modeDot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.size - 5 - height / 2
            width: 4
            height: 4
            radius: 2
            color: PyloContext.accent
            opacity: root.on ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: PyloMotion.fast }
            }
        }
    }

    ToolTip {
        id: tip
        visible: root.hovered && text !== ""
        delay: 600
        text: root.tooltip
    }
    // The label already tells a screen reader what the tooltip says.
    Binding { target: tip.contentItem; property: "Accessible.ignored"; value: true }
}
