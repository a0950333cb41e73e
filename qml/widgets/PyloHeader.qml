import QtQuick
import Pylo.Ui

// A page's header: an optional back button, the title and trailing actions on one line; the
// title moves below them when its widest word does not fit between.
Item {
    id: root

    property Item back
    property Item title
    property Item actions
    property bool tuckActions: true
    // The space below the header (`bottom` is taken by the item anchor line).
    property real bottomSpace: 0
    property bool dropTitle: true
    property real topInset: 0
    property real titleLeast: 0

    readonly property bool tucked: tuckActions && !!actions
    readonly property bool dropped: line.dropped
    readonly property real startMargin: back ? 11 : 24
    readonly property real endMargin: tucked ? 11 : 24

    implicitHeight: topInset + 24 + line.implicitHeight + bottomSpace

    HeaderLine {
        id: line
        x: mirrored ? root.endMargin : root.startMargin
        y: root.topInset + 24
        width: root.width - root.startMargin - root.endMargin
        mirrored: root.LayoutMirroring.enabled
        hasLead: !!root.back
        hasTrail: !!root.actions
        canDrop: root.dropTitle
        leadGap: 17
        trailGap: root.tucked ? 13 : 12
        titleInsetLeft: root.back ? 13 : 0
        titleInsetRight: root.tucked ? 13 : 0
        dropGap: 4
        titleLeast: root.titleLeast
        data: [root.back, root.title, root.actions].filter(item => !!item)
    }
}
