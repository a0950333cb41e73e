import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One selectable row of a sheet menu.
Pressable {
    id: root

    // The mark before the label: one of the kit's pictures ("glyphs/copy.svg"), see KitGlyph.
    property string icon
    property Component leading
    property string label
    property string detail
    property Component trailing
    property bool destructive: false
    property bool selected: false
    property bool exclusive: false
    property bool enabled: true
    property int detailLines: 2
    property color accentText: PyloContext.accentText
    readonly property var paint: PyloThemeScope.colours
    readonly property color toneColor: destructive ? paint.dangerText : (selected ? accentText : "transparent")
    readonly property bool hasTone: destructive || selected
    readonly property real padV: Math.max(12, paint.rowPad + 4)

    signal picked()

    pressedScale: 0.985
    semanticLabel: label
    width: parent ? parent.width : implicitWidth
    implicitHeight: rowLayout.implicitHeight + 2 * padV
    onTapped: if (root.enabled) root.picked()

    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.Button
    Accessible.checkable: exclusive
    Accessible.checked: exclusive && selected
    Accessible.description: detail

    RowLayout {
        id: rowLayout
        x: 24
        y: root.padV
        width: root.width - 48
        spacing: 0

        Loader {
            sourceComponent: root.leading
            visible: root.leading !== null
        }
        KitGlyph {
            visible: root.leading === null && root.icon.length > 0
            glyph: root.icon
            color: !root.enabled ? root.paint.ops.dim(0.3) : (root.hasTone ? root.toneColor : root.paint.ops.dim(0.7))
            Layout.rightMargin: 14
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.label
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: !root.enabled ? root.paint.tertiary : (root.hasTone ? root.toneColor : root.paint.text)
            }
            Text {
                Layout.fillWidth: true
                visible: root.detail.length > 0
                text: root.detail
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.paint.secondary
                wrapMode: Text.Wrap
                maximumLineCount: root.detailLines > 0 ? root.detailLines : 100000
                elide: Text.ElideRight
            }
        }
        Loader { sourceComponent: root.trailing; visible: root.trailing !== null }
    }
}
