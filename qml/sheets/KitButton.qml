import QtQuick
import Pylo
import Pylo.Core

// The filled button of the kit's dialogs: equal share of a row, centred 14 px label.
Pressable {
    id: root

    property string label
    property color fillColor
    property color inkColor
    property bool enabled: true
    readonly property real labelWidth: text.implicitWidth

    signal clicked()

    pressedScale: 0.97
    radius: PyloRadius.control
    semanticLabel: label
    implicitHeight: text.implicitHeight + 24
    opacity: enabled ? 1 : 0.35
    activeFocusOnTab: true
    onTapped: if (root.enabled) root.clicked()
    Behavior on opacity { NumberAnimation { duration: PyloMotion.fast } }

    Rectangle { anchors.fill: parent; radius: root.radius; color: root.fillColor }
    Text {
        id: text
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: root.inkColor
    }
}
