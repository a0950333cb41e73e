import QtQuick

// Around a page: a press of the mouse's back button goes back, and the press still reaches
// whatever is under the pointer.
Item {
    id: root
    objectName: "mouseBackButton"

    default property alias content: holder.data

    signal back()

    Item {
        id: holder
        anchors.fill: parent
    }

    // Above the page, so that it sees the press first; its grab is only passive, so the
    // press goes on to whatever is under the pointer.
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            acceptedButtons: Qt.BackButton
            onActiveChanged: if (active) root.back()
        }
    }
}
