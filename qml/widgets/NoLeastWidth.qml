import QtQuick

// Hides its content's widest word from the header's drop test: a subtitle put in it under a
// title leaves the decision to the title's words.
Item {
    default property alias content: holder.data
    readonly property real leastWidth: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: parent.width
        height: parent.height
    }
}
