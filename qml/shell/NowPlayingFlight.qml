import QtQuick
import Pylo.Ui

// Wraps the now-playing page's cover art: while the page opens from a cover, the art flies
// from that cover to its place. Outside the page it is drawn in place.
Item {
    id: root

    default property alias content: art.data
    // The art is away from its place: what clips or caches the cover's area lets go meanwhile.
    readonly property bool flying: flight.dx !== 0 || flight.dy !== 0 || flight.scale !== 1

    NowPlayingFlightState {
        id: flight
        item: root
    }

    Component.onCompleted: flight.follow()

    Item {
        id: art
        width: root.width
        height: root.height
        transformOrigin: Item.TopLeft
        x: flight.dx
        y: flight.dy
        scale: flight.scale
    }
}
