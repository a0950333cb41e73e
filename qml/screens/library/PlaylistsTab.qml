import QtQuick
import Pylo

// The library's playlists tab. `screen` is the library screen, which hosts the selection bar and its menu.
Item {
    id: root
    objectName: "playlistsTab"

    property QtObject nav
    property Item screen
}
