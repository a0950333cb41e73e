import QtQuick
import Pylo

// The library tab's root page: header, now-playing card, tab strip and the body of the chosen tab.
Item {
    id: root
    objectName: "libraryScreen"

    property QtObject nav
    property QtObject entry
}
