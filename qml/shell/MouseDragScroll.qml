import QtQuick

// A horizontal list that a mouse drags as a finger does, stopping at its ends.
ListView {
    orientation: ListView.Horizontal
    interactive: true
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
}
