import QtQuick
import Pylo
import Pylo.Ui

// The ten bands side by side; narrower than ten 33 px columns, the row scrolls sideways.
Item {
    id: root

    property EqScreenState eq
    readonly property real column: eq ? eq.columnWidth(width) : 33
    readonly property real sliderWidth: Math.min(44, column - 5)

    implicitHeight: 20 + 186 + 24

    Flickable {
        id: strip
        anchors.fill: parent
        contentWidth: row.width
        interactive: row.width > root.width + 0.5
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            Repeater {
                model: root.eq ? root.eq.bands : []
                delegate: EqBandColumn {
                    required property var modelData
                    required property int index
                    objectName: "eqBand_" + index
                    width: root.column
                    sliderWidth: root.sliderWidth
                    eq: root.eq
                    band: modelData
                    enabled: root.enabled
                    onChangeTo: value => root.eq.setBand(index, value)
                }
            }
        }
    }
}
