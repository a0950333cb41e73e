import QtQuick
import Pylo
import Pylo.Ui

// Narrows a song list by album, artist, tag and storage place.
SheetShell {
    id: root
    objectName: "filterSheet"

    // The view it works on: "library", "search" or "picker".
    property string view: "library"
    property bool includeStreaming: true
}
