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

    PyloSlider {
        id: slider
        Layout.fillWidth: true
        from: root.from
        to: root.to
        value: root.value
        trackThickness: 3
        onMoved: root.moved(value)
        Accessible.name: root.label
        Accessible.description: root.valueText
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
