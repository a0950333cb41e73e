import QtQuick
import Pylo

// A scrolling detail page whose pinned bar shows the title once the header has scrolled away.
Item {
    id: root
    objectName: "detailScroll"

    property string eyebrow
    property string title
    property Component header
    default property alias content: body.data

    signal back()

    Column { id: body }
}
