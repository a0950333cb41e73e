import QtQuick
import Pylo

// One album of the library: its cover, facts, Play and Shuffle, and its tracks in album order.
Item {
    id: root
    objectName: "albumScreen"

    property QtObject nav
    property QtObject entry
}
