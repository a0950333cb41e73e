import QtQuick

// Centres its content in the free space; content taller than the space scrolls from its top.
// Inside a page that already scrolls, set `scrolls` to false: the content is only centred.
Flickable {
    id: root

    default property alias content: holder.data
    property bool scrolls: true

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    contentWidth: width
    contentHeight: Math.max(height, holder.childrenRect.height)
    interactive: scrolls && contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: scrolls

    Item {
        width: root.contentWidth
        height: root.contentHeight

        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
