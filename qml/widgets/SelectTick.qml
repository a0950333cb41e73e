import QtQuick
import Pylo

// The round tick of a selectable row while a selection is open.
Item {
    id: root
    objectName: "selectTick"

    property bool selected: false
}
