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
    radius: PyloRadius.thumb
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

        // The system's choice: the dark page on the upper left, the light one on the lower right,
        // split hard along the other diagonal.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            visible: root.choice.upper !== undefined
            radius: width / 2
            rotation: 45
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.choice.upper || "transparent" }
                GradientStop { position: 0.499; color: root.choice.upper || "transparent" }
                GradientStop { position: 0.501; color: root.choice.lower || "transparent" }
                GradientStop { position: 1; color: root.choice.lower || "transparent" }
            }
        }

        // A custom choice without a colour yet shows the colour wheel.
        ColourWheelItem {
            anchors.fill: parent
            anchors.margins: 2
            visible: !!root.choice.rainbow
        }

        Rectangle {
            anchors.centerIn: parent
            visible: root.selected && root.choice.centre !== undefined
            width: root.choice.centreSize || 0
            height: width
            radius: width / 2
            color: root.choice.centre || "transparent"
        }
        BundledSvgView {
            anchors.centerIn: parent
            visible: root.selected
            width: root.choice.checkSize || 16
            height: width
            asset: "glyphs/check.svg"
            tint: root.choice.check || root.paint.text
            Accessible.ignored: true
        }
        Rectangle {
            anchors.centerIn: parent
            visible: !root.selected && root.choice.dot !== undefined
            width: root.choice.dotSize || 14
            height: width
            radius: width / 2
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
