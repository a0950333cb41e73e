import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A continuous slider of the editor with its value text; every move edits the draft.
RowLayout {
    id: root

    property string label
    property real from: 0
    property real to: 1
    property real value: 0
    property string valueText
    readonly property var paint: PyloThemeScope.colours
    signal moved(real value)

    spacing: 12

    Slider {
        id: slider
        Layout.fillWidth: true
        from: root.from
        to: root.to
        value: root.value
        onMoved: root.moved(value)
        Accessible.name: root.label
        Accessible.description: root.valueText
        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 3
            Rectangle { anchors.fill: parent; radius: 1.5; color: root.paint.fill10 }
            Rectangle {
                x: slider.mirrored ? parent.width - width : 0
                width: slider.visualPosition * parent.width
                height: 3
                radius: 1.5
                color: PyloContext.accent
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 18
            height: 18
            radius: 9
            color: PyloContext.accent
        }
    }
    Text {
        Layout.preferredWidth: 48
        horizontalAlignment: Text.AlignRight
        text: root.valueText
        textFormat: Text.PlainText
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.secondary
        Accessible.ignored: true
    }
}
