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

    TapHandler {
        acceptedButtons: Qt.BackButton
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPressedChanged: if (pressed) root.back()
    }
}
