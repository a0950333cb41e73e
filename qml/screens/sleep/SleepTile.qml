import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One sleep option: a label and an optional unit below it, on a filled or an outlined tile.
Pressable {
    id: root

    property string label
    property string unit
    property bool filled: true
    property real labelSize: 15
    property int labelWeight: Font.Bold
    property real tileRadius: PyloRadius.control
    property real borderWidth: 1
    property color fillColour: PyloThemeScope.colours.fill8
    readonly property var paint: PyloThemeScope.colours

    pressedScale: 0.97
    radius: tileRadius
    semanticLabel: unit.length > 0 ? label + " " + unit : label
    semanticButton: true
    implicitHeight: column.implicitHeight + 16

    Rectangle {
        width: root.width
        height: root.height
        radius: root.tileRadius
        color: root.filled ? root.fillColour : "transparent"
        border.width: root.filled ? 0 : root.borderWidth
        border.color: root.paint.fill14
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.label
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: root.labelSize * PyloKit.textScale
                font.weight: root.labelWeight
                color: root.paint.text
            }
            Text {
                width: parent.width
                visible: root.unit.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: root.unit
                textFormat: Text.PlainText
                font.pixelSize: 11 * PyloKit.textScale
                color: root.paint.secondary
            }
        }
    }
}
