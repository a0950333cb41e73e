import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The kit's slider in the theme's colours, lying or upright: a thin track, the part up to the
// value in the accent (from the start side, or from the bottom when upright), and a round
// accent handle that grows a little while held. `filled: false` for a centred control such as
// a crossfader, whose value has no "up to".
Slider {
    id: root

    property real trackThickness: 4
    property real handleSize: 18
    property bool filled: true
    readonly property var paint: PyloThemeScope.colours
    readonly property color ink: enabled ? PyloContext.accent : paint.fill14

    background: Item {
        x: root.leftPadding + (root.vertical ? (root.availableWidth - width) / 2 : 0)
        y: root.topPadding + (root.vertical ? 0 : (root.availableHeight - height) / 2)
        implicitWidth: root.vertical ? root.trackThickness : 200
        implicitHeight: root.vertical ? 200 : root.trackThickness
        width: root.vertical ? root.trackThickness : root.availableWidth
        height: root.vertical ? root.availableHeight : root.trackThickness

        Rectangle {
            anchors.fill: parent
            radius: root.trackThickness / 2
            color: root.paint.fill10
        }
        Rectangle {
            objectName: "sliderFill"
            visible: root.filled
            x: !root.vertical && root.mirrored ? parent.width - width : 0
            y: root.vertical ? parent.height - height : 0
            width: root.vertical ? parent.width : root.position * parent.width
            height: root.vertical ? root.position * parent.height : parent.height
            radius: root.trackThickness / 2
            color: root.ink
        }
    }
    handle: Rectangle {
        objectName: "sliderHandle"
        x: root.leftPadding + (root.vertical ? (root.availableWidth - width) / 2
                                             : root.visualPosition * (root.availableWidth - width))
        y: root.topPadding + (root.vertical ? root.visualPosition * (root.availableHeight - height)
                                            : (root.availableHeight - height) / 2)
        implicitWidth: root.handleSize
        implicitHeight: root.handleSize
        radius: width / 2
        color: root.ink
        scale: root.pressed ? 1.15 : 1
        Behavior on scale { NumberAnimation { duration: PyloMotion.fast } }
    }
}
