import QtQuick
import Pylo
import Pylo.Ui

// One round choice of a picker row, with its caption; the one in force is ringed and ticked.
Pressable {
    id: root

    property var choice: ({})
    readonly property var paint: PyloThemeScope.colours
    readonly property bool selected: !!choice.selected

    pressedScale: 0.9
    semanticLabel: choice.label || ""
    implicitWidth: Math.max(38, caption.implicitWidth)
    implicitHeight: 38 + 6 + caption.implicitHeight
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    Rectangle {
        id: circle
        x: (root.width - width) / 2
        width: 38
        height: 38
        radius: 19
        color: root.choice.fill || root.paint.surface
        border.width: 2
        border.color: root.selected ? root.paint.text : root.paint.fill14

        // A custom choice without a colour yet shows the colour wheel.
        ColourWheelItem {
            anchors.fill: parent
            anchors.margins: 2
            visible: !!root.choice.rainbow
        }

        BundledSvgView {
            anchors.centerIn: parent
            visible: root.selected
            width: 16
            height: 16
            asset: "glyphs/check.svg"
            tint: root.choice.check || root.paint.text
            Accessible.ignored: true
        }
        Rectangle {
            anchors.centerIn: parent
            visible: !root.selected && root.choice.dot !== undefined
            width: 14
            height: 14
            radius: 7
            color: root.choice.dot || "transparent"
        }
    }
    Text {
        id: caption
        anchors { top: circle.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        text: root.choice.label || ""
        textFormat: Text.PlainText
        font.pixelSize: 11 * PyloKit.textScale
        color: root.selected ? root.paint.text : root.paint.secondary
        Accessible.ignored: true
    }
}
