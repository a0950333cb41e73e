import QtQuick
import Pylo
import Pylo.Ui

// The rolling strip of the last 53 weeks, Monday at the top; a week column is a button that
// opens the week's days.
Item {
    id: root

    required property HeatMapModel heat

    implicitHeight: cells.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: root.heat.summary

    HeatCells {
        id: cells
        heat: root.heat
        viewWidth: root.width
        width: root.width
        Accessible.ignored: true
    }
    Repeater {
        model: root.heat.columns
        Item {
            id: column
            required property var modelData
            required property int index
            x: modelData.x
            y: modelData.y
            width: modelData.w
            height: modelData.h
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Accessible.onPressAction: root.heat.tapColumn(index)
            Keys.onReturnPressed: root.heat.tapColumn(index)
            Keys.onSpacePressed: root.heat.tapColumn(index)
            TapHandler { onTapped: root.heat.tapColumn(column.index) }
        }
    }
}
