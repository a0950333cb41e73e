import QtQuick
import Pylo.Ui

// A row that slides toward its start to uncover its actions at its end, on the compact layout
// only; each action is also a button of its own for screen readers. A long drag past three
// quarters of the row runs the full-swipe action, when there is one.
Item {
    id: root
    objectName: "swipeActions"

    // The row's identity in its list; a row that comes back after a full swipe rests closed.
    property string identity
    // {icon, label, longLabel, destructive, run} objects, in button order.
    property var actions: []
    // {run}, or null for none.
    property var fullSwipe: null
    property bool desktop: true
    // The list around the row: a scroll closes the pane.
    property Item flickable: (parent, SwipeLook.flickableAround(root))
    default property alias content: slider.data

    property int fullSwipes: 0
    property real reveal: 0
    property real dragStart: 0
    readonly property bool slides: SwipeLook.slides(actions.length, desktop)
    readonly property real paneWidth: width * SwipeLook.paneShare(actions.length)
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property bool drawer: PyloMotion.reduced
    readonly property var paint: PyloThemeScope.colours

    function close() { reveal = 0 }

    implicitHeight: slider.childrenRect.height
    clip: reveal > 0 || slideOut.running

    onIdentityChanged: close()
    onSlidesChanged: if (!slides) close()

    Behavior on reveal {
        enabled: !drag.active && !slideOut.running
        NumberAnimation { duration: PyloMotion.base; easing.type: Easing.OutCubic }
    }

    Connections {
        target: root.flickable
        enabled: root.reveal > 0
        function onMovementStarted() { root.close() }
    }

    Row {
        id: pane
        objectName: "swipePane"
        visible: root.reveal > 0
        anchors.right: parent.right
        width: root.drawer ? root.paneWidth : Math.max(root.reveal, 0)
        height: slider.height
        Repeater {
            model: root.slides ? root.actions : []
            delegate: Rectangle {
                id: button
                required property var modelData
                width: pane.width / Math.max(1, root.actions.length)
                height: pane.height
                color: SwipeLook.fill(modelData.destructive, root.paint.danger, PyloContext.accent)
                readonly property color ink: SwipeLook.ink(modelData.destructive, root.paint.onDanger, root.paint.onAccent)
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    BundledSvgView {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 20
                        height: 20
                        asset: button.modelData.icon
                        tint: button.ink
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, button.width - 8)
                        text: button.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12 * PyloKit.textScale
                        font.weight: Font.Medium
                        color: button.ink
                    }
                }
                TapHandler {
                    onTapped: {
                        root.close()
                        button.modelData.run()
                    }
                }
                Accessible.ignored: true
            }
        }
    }

    Item {
        id: slider
        width: root.width
        height: childrenRect.height
        x: root.mirrored ? root.reveal : -root.reveal
    }

    DragHandler {
        id: drag
        objectName: "swipeDrag"
        enabled: root.slides
        target: null
        yAxis.enabled: false
        onActiveChanged: {
            if (active) {
                root.dragStart = root.reveal
                return
            }
            if (SwipeLook.dismisses(root.reveal, root.width, !!root.fullSwipe)) {
                slideOut.start()
            } else {
                root.reveal = SwipeLook.settle(root.reveal, root.paneWidth)
            }
        }
        onTranslationChanged: {
            const moved = root.mirrored ? translation.x : -translation.x
            root.reveal = SwipeLook.clampReveal(root.dragStart + moved, root.paneWidth, root.width, !!root.fullSwipe)
        }
    }

    SequentialAnimation {
        id: slideOut
        NumberAnimation { target: root; property: "reveal"; to: root.width; duration: PyloMotion.base; easing.type: Easing.InCubic }
        NumberAnimation { target: root; property: "height"; to: 0; duration: PyloMotion.base; easing.type: Easing.InCubic }
        ScriptAction {
            script: {
                root.fullSwipes += 1
                const action = root.fullSwipe
                root.reveal = 0
                root.height = Qt.binding(() => root.implicitHeight)
                if (action) action.run()
            }
        }
    }

    // The actions for screen readers, named by their long labels.
    Repeater {
        model: root.slides ? root.actions : []
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "swipeAction" + index
            width: 1
            height: 1
            Accessible.role: Accessible.Button
            Accessible.name: modelData.longLabel
            Accessible.onPressAction: activate()
            function activate() { modelData.run() }
        }
    }
}
