import QtQuick
import Pylo.Ui

// Marks the success of a long task in place of the control that started it: the control
// fades out and a disc with a ring and a tick draws itself in its spot. `settledNow` tells
// when a played moment has finished.
SuccessMomentState {
    id: root

    default property alias content: control.data

    implicitWidth: control.childrenRect.width
    implicitHeight: control.childrenRect.height

    Item {
        id: control
        width: root.width
        height: root.height
        opacity: 1 - root.fade
        enabled: !root.showing
        Accessible.ignored: root.showing
    }

    Item {
        anchors.fill: parent
        visible: root.showing

        // While the moment shows, taps on its box do not reach the control.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        SuccessTickPainter {
            anchors.centerIn: parent
            width: Math.min(root.width, root.height, 40)
            height: width
            scale: root.drawingScale
            ring: root.ring
            tick: root.tick
            stroke: PyloContext.accentGlyph
            fill: PyloThemeScope.colours.ops.wash(PyloContext.accent, 0.14 * root.ring)
            Accessible.role: Accessible.Graphic
            Accessible.name: root.label
        }
    }

    // The live region that tells screen readers of the moment.
    Text {
        width: 1
        height: 1
        opacity: 0
        text: root.announced
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: root.announced
    }
}
