import QtQuick
import Pylo

// One artist of the library: picture, rating, albums rail and every song.
Item {
    id: root
    objectName: "artistScreen"

    property QtObject nav
    property QtObject entry
}
