import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A rounded card of the library tools page: its content in a column with 16 px inside.
Rectangle {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property var paint: PyloThemeScope.colours

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    radius: PyloRadius.card
    color: paint.surface
    border.color: paint.hairline
    border.width: 1

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8
    }
}
