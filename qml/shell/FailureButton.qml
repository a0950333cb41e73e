import QtQuick
import Pylo
import Pylo.Ui

// A rounded label that shrinks slightly while pressed.
Pressable {
    id: button

    property string label

    radius: PyloRadius.control
    pressedScale: 0.97
    semanticLabel: label
    semanticButton: true
    implicitWidth: caption.implicitWidth + 32
    implicitHeight: caption.implicitHeight + 20

    Rectangle {
        width: button.width
        height: button.height
        radius: button.radius
        color: PyloColors.surfaceHigh

        Text {
            id: caption
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: PyloColors.text
            font: PyloType.body
        }
    }
}
