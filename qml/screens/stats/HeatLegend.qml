import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// "Less", five swatches from the empty colour to the full accent, "More"; at the end edge.
RowLayout {
    id: root
    readonly property var paint: PyloThemeScope.colours
    required property HeatMapModel heat

    spacing: 0
    Accessible.ignored: true

    Item { Layout.fillWidth: true }
    Text {
        Layout.rightMargin: 6
        text: (KitTexts.revision, KitTexts.text("cmnLess"))
        textFormat: Text.PlainText
        font.pixelSize: 11 * PyloKit.textScale
        color: root.paint.tertiary
    }
    Repeater {
        model: root.heat ? root.heat.legend : []
        Rectangle {
            required property real modelData
            Layout.leftMargin: 2
            Layout.rightMargin: 2
            implicitWidth: 10
            implicitHeight: 10
            radius: 2
            color: modelData > 0 ? Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, modelData)
                                 : root.paint.fill6
        }
    }
    Text {
        Layout.leftMargin: 6
        text: (KitTexts.revision, KitTexts.text("stHeatMore"))
        textFormat: Text.PlainText
        font.pixelSize: 11 * PyloKit.textScale
        color: root.paint.tertiary
    }
}
