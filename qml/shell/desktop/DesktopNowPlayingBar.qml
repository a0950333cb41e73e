import QtQuick

// The song now playing along the bottom of a desktop-wide window.
Item {
    objectName: "desktopNowPlayingBar"

    property QtObject nav

    implicitHeight: 0
}
