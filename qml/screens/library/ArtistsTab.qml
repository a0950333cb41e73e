import QtQuick
import Pylo

// The library's artists tab: liked artists first, then the rest. `screen` is the library screen, which hosts the selection bar and its menu.
Item {
    id: root
    objectName: "artistsTab"

    property QtObject nav
    property Item screen
}
