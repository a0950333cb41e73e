import QtQuick
import Pylo

// The folders that make up the music library, and the audio kept out of it.
Item {
    id: root
    objectName: "foldersScreen"

    property QtObject nav
    property QtObject entry
}
