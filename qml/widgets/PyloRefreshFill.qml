import QtQuick
import Pylo
import Pylo.Ui

// An empty screen that can still be pulled to refresh: the empty state centred in a view that
// always scrolls, at least as tall as the space it is given.
PyloRefresh {
    id: root

    property Component emptyState

    Flickable {
        id: pullable
        objectName: "pullable"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        contentWidth: width
        contentHeight: Math.max(height, shown.implicitHeight)
        Loader {
            id: shown
            width: pullable.width
            height: pullable.contentHeight
            sourceComponent: root.emptyState
        }
    }
}
