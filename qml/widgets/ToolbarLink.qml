import QtQuick
import Pylo.Ui

// A tappable inline link at least 44 px high; with `toggle` set it announces `on`.
Pressable {
    id: root

    default property alias linkContent: holder.data
    property bool toggle: false
    property bool on: false

    implicitWidth: holder.childrenRect.width
    implicitHeight: Math.max(44, holder.childrenRect.height)
    pressedScale: 0.96
    radius: PyloRadius.chip
    underline: true
    semanticButton: !toggle
    Accessible.role: toggle ? Accessible.CheckBox : accessibleRole
    Accessible.checkable: toggle
    Accessible.checked: toggle && on

    Item {
        width: root.implicitWidth
        height: root.implicitHeight
        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
