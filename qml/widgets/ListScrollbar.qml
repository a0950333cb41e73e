import QtQuick
import QtQuick.Controls
import Pylo.Ui

// The scroll bar a library list carries: its thumb always shows, 6 px thick, and the pointer
// drags it. Set it as the list's `ScrollBar.vertical`, or lay it under a rail with a horizontal
// `orientation`.
ScrollBar {
    id: root
    objectName: "listScrollbar"

    policy: ScrollBar.AlwaysOn
    interactive: true
    minimumSize: 0.04
    padding: 0
    implicitWidth: 6
    implicitHeight: 6

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: PyloThemeScope.colours.ops.dim(root.pressed ? 0.45 : 0.3)
    }
    background: Item {}
}
