import QtQuick
import Pylo

// The library's albums tab: a grid of covers under the group toolbar. `screen` is the library screen, which hosts the selection bar and its menu.
Item {
    id: root
    objectName: "albumsTab"

    property QtObject nav
    property Item screen
}
