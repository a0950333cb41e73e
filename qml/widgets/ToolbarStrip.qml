import QtQuick
import Pylo

// A list's thin toolbar line: a label at the start and links at the end.
Item {
    id: root
    objectName: "toolbarStrip"

    property string label
    default property alias links: linkRow.data

    Row { id: linkRow }
}
