import QtQuick

// The queue's rows in queue order; also shown in the now-playing side pane.
Item {
    objectName: "queueList"

    property QtObject nav
}
