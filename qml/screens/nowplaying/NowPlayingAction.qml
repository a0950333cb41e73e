import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// One action under the controls: a disc with its icon and, unless compact, its label; a
// compact action tells its label as its tooltip and to screen readers.
Pressable {
    id: root

    property string icon
    property string label
    property bool on: false
    property bool coloured: false
    property bool dimmed: false
    property bool compact: false
    readonly property var paint: PyloThemeScope.colours

    implicitWidth: compact ? 44 : Math.max(44, Math.min(labelText.implicitWidth, 120))
    implicitHeight: 44 + (compact ? 0 : labelText.implicitHeight + 5)
    pressedScale: 0.97
    radius: PyloRadius.thumb
    semanticLabel: label

    Item {
        width: root.implicitWidth
        height: root.implicitHeight
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            radius: 22
            color: root.paint.fill10
            BundledSvgView {
                anchors.centerIn: parent
                width: 19
                height: 19
                asset: root.icon
                tint: root.coloured ? PyloContext.accent : root.paint.ops.dim(root.dimmed ? 0.25 : 0.6)
                Accessible.ignored: true
            }
        }
        Text {
            id: labelText
            visible: !root.compact
            y: 49
            width: root.implicitWidth
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: root.on ? PyloContext.accentText : root.paint.secondary
            Accessible.ignored: true
        }
    }

    ToolTip {
        id: tip
        visible: root.compact && root.hovered
        delay: 600
        text: root.label
    }
    Binding { target: tip.contentItem; property: "Accessible.ignored"; value: true }
}
