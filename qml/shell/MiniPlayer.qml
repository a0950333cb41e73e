import QtQuick

// The floating card of the song now playing in a compact window.
Item {
    objectName: "miniPlayer"

    property QtObject nav

    implicitHeight: 0
}
