import QtQuick
import Pylo.Desktop

// A reading page on a desktop layout: at most 720 px wide, at the top centre.
Item {
    id: root
    objectName: "readingWidth"

    default property alias content: column.data

    Item {
        id: column
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: DesktopChrome.readingWidth(root.width)
    }
}
