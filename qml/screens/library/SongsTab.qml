import QtQuick
import Pylo

// The library's songs tab. `screen` is the library screen, which hosts the selection bar and its menu.
Item {
    id: root
    objectName: "songsTab"

    property QtObject nav
    property Item screen
}
