import QtQuick
import Pylo

// The sort choice as drop-down menu entries: `kind` is "songs", "albums" or "artists".
Item {
    id: root
    objectName: "sortMenu"

    property string kind: "songs"
}
