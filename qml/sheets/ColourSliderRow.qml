import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A labelled pill track of colours with a round thumb; a tap or a drag reports the position,
// 0 to 1. The row keeps no value of its own.
ColumnLayout {
    id: root

    property string label
    property real position: 0
    property var track: []
    property color thumb: "white"
    readonly property var paint: PyloThemeScope.colours
    signal moved(real position)

    spacing: 8

    Text {
        text: root.label
        textFormat: Text.PlainText
        font: PyloType.eyebrow
        color: root.paint.tertiary
        Accessible.ignored: true
    }

    Item {
        id: strip
        Layout.fillWidth: true
        implicitHeight: 28
        Accessible.role: Accessible.Slider
        Accessible.name: root.label
        Accessible.description: Math.round(root.position * 100) + "%"
        activeFocusOnTab: true
        Keys.onLeftPressed: root.moved(Math.max(0, root.position - 0.02))
        Keys.onRightPressed: root.moved(Math.min(1, root.position + 0.02))

        ColourTrackItem {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 14
            colours: root.track
            ring: root.paint.hairline
        }

        Rectangle {
            x: root.position * strip.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: root.thumb
            border.width: 2.5
            border.color: "white"
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: (mouse) => root.moved(Math.max(0, Math.min(1, mouse.x / width)))
            onPositionChanged: (mouse) => root.moved(Math.max(0, Math.min(1, mouse.x / width)))
        }
    }
}
