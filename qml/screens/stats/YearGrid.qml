import QtQuick
import Pylo
import Pylo.Ui

// The week grid of a year or a long range: the weekday margin, then the weeks scrolling
// sideways with the newest at the end edge, opened once at the model's offset.
Item {
    id: root

    required property HeatMapModel heat

    implicitHeight: root.heat.contentHeight

    Repeater {
        model: root.heat.marginLabels
        Text {
            required property var modelData
            x: root.LayoutMirroring.enabled ? root.width - 28 + modelData.x : modelData.x
            y: modelData.y
            width: modelData.w
            height: modelData.h
            text: modelData.text
            textFormat: Text.PlainText
            horizontalAlignment: root.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            font.pixelSize: 11 * PyloKit.textScale
            color: modelData.colour
            Accessible.ignored: true
        }
    }

    Flickable {
        id: weeks
        x: root.LayoutMirroring.enabled ? 0 : 28
        width: root.width - 28
        height: parent.height
        contentWidth: cells.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        property bool opened: false

        HeatCells {
            id: cells
            heat: root.heat
            viewWidth: weeks.width
            cellsSpeak: false
            width: implicitWidth
            height: implicitHeight
        }
        Repeater {
            model: root.heat.columns
            Item {
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.w
                height: modelData.h
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label
            }
        }
        onContentWidthChanged: if (!opened && contentWidth > 0 && width > 0) {
            contentX = root.heat.openingContentX
            opened = true
        }
    }
}
