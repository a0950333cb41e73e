import QtQuick
import Pylo

// Five stars in half steps: `value` 0..10, or -1 for none.
Item {
    id: root
    objectName: "starRating"

    property int value: -1
    property real starSize: 22

    signal picked(int value)
    signal cleared()
}
