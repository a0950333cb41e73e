import QtQuick
import Pylo.Ui

// The icon of an action that shows an on state: turning on swells the glyph and throws a
// ring of seven sparks; under reduced motion it just changes. The glyph is the content and
// draws itself in `color`.
Item {
    id: root

    default property alias glyph: glyphBox.data
    property bool on: false
    property real size: 19
    property color color

    implicitWidth: size
    implicitHeight: size

    BurstIconState {
        id: rules
        on: root.on
    }

    BurstSparks {
        anchors.centerIn: parent
        width: root.size * 2.5 + 6
        height: width
        glyphSize: root.size
        color: root.color
        progress: rules.progress
        layer.enabled: rules.bursting
    }

    Item {
        id: glyphBox
        anchors.fill: parent
        scale: rules.glyphScale
    }

    NumberAnimation {
        target: rules
        property: "progress"
        from: 0
        to: 1
        duration: rules.duration
        running: rules.bursting
        onFinished: rules.burstEnded()
    }
}
