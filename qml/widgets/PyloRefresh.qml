import QtQuick
import Pylo
import Pylo.Ui

// Pull-to-refresh around one scrollable child: pulled past the trigger and let go, it calls
// `refresh` (which returns a promise) and spins until that is over. Only the child itself
// starts a pull.
Item {
    id: root

    property var refresh: null
    default property alias content: holder.data
    readonly property Flickable flickable: holder.children.length > 0 ? holder.children[0] : null
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : paint.text
    readonly property alias refreshing: gesture.refreshing

    PullGesture {
        id: gesture
        refresh: root.refresh
        distance: root.flickable ? root.flickable.originY - root.flickable.contentY : 0
    }
    Connections {
        target: root.flickable
        function onDraggingChanged() {
            if (!root.flickable.dragging) gesture.release()
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    Rectangle {
        id: indicator
        objectName: "pullIndicator"
        visible: gesture.refreshing || gesture.distance > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: 36
        height: 36
        radius: 18
        y: gesture.refreshing ? 16 : Math.min(gesture.distance, 80) - height
        color: root.paint.highContrast ? root.paint.surface : root.paint.surfaceHigh
        Accessible.role: Accessible.ProgressBar
        Accessible.name: KitTexts.text("cmRefresh")
        Canvas {
            id: arc
            anchors.fill: parent
            anchors.margins: 8
            readonly property real share: gesture.refreshing ? 0.75 : gesture.progress * 0.75
            onShareChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 2.5
                ctx.strokeStyle = root.accent
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, width / 2 - 1.25, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * share)
                ctx.stroke()
            }
            RotationAnimation on rotation {
                running: gesture.refreshing
                from: 0; to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }
}
