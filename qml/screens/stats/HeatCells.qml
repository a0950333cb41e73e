import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The cells and labels of one heat map as its model placed them; this item gives the model
// its width, text line, radius, direction and colours. A cell with words shows them in a
// tooltip on a tap and is one reader node; a map with a summary is one node of its own.
Item {
    id: root

    required property HeatMapModel heat
    property real viewWidth: width
    // Whether a cell with words is a reader node of its own (the year grid's columns speak instead).
    property bool cellsSpeak: true
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: heat.contentHeight
    implicitWidth: heat.contentWidth
    Accessible.role: heat.summary !== "" ? Accessible.Graphic : Accessible.Grouping
    Accessible.name: heat.summary

    Binding { target: root.heat; property: "width"; value: root.viewWidth }
    Binding { target: root.heat; property: "lineHeight"; value: Math.max(16, metrics.height) }
    Binding { target: root.heat; property: "chipRadius"; value: PyloRadius.chip }
    Binding { target: root.heat; property: "mirrored"; value: root.LayoutMirroring.enabled }
    Binding { target: root.heat; property: "accent"; value: PyloContext.accent }
    Binding { target: root.heat; property: "empty"; value: root.paint.fill6 }
    Binding { target: root.heat; property: "ink"; value: root.paint.text }
    Binding { target: root.heat; property: "onAccent"; value: root.paint.onAccent }
    Binding { target: root.heat; property: "secondary"; value: root.paint.secondary }
    Binding { target: root.heat; property: "tertiary"; value: root.paint.tertiary }

    FontMetrics {
        id: metrics
        font.pixelSize: 11 * PyloKit.textScale
    }

    Repeater {
        model: root.heat.labels
        Text {
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: modelData.w
            height: modelData.h
            text: modelData.text
            textFormat: Text.PlainText
            horizontalAlignment: (modelData.align & Qt.AlignRight) ? Text.AlignRight
                                 : (modelData.align & Qt.AlignLeft) ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            font.pixelSize: 11 * PyloKit.textScale
            font.weight: modelData.weight
            color: modelData.colour
            Accessible.ignored: true
        }
    }

    Repeater {
        model: root.heat.cells
        Rectangle {
            id: cell
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: modelData.w
            height: modelData.h
            radius: modelData.radius
            color: modelData.fill
            border.width: modelData.borderWidth
            border.color: modelData.border
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.words
            Accessible.ignored: !root.cellsSpeak || modelData.words === ""

            Text {
                anchors.fill: parent
                anchors.margins: 2
                visible: cell.modelData.text !== ""
                text: cell.modelData.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 6
                font.pixelSize: 11 * PyloKit.textScale
                font.weight: cell.modelData.weight
                color: cell.modelData.textColour
                Accessible.ignored: true
            }
            TapHandler {
                enabled: cell.modelData.words !== ""
                onTapped: tip.visible = !tip.visible
            }
            ToolTip {
                id: tip
                text: cell.modelData.words
                timeout: 2500
            }
            Binding { target: tip.contentItem; property: "Accessible.ignored"; value: true }
        }
    }
}
