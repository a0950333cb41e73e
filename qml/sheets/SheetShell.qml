import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The frame of every secondary panel: a dialog box with a close button on wide windows, a
// bottom sheet with a drag handle on narrow ones. The form is chosen when the panel opens.
Item {
    id: root

    property int sheetId: 0
    property bool dialogForm: true
    property bool scrollable: true
    property var heightFactor: undefined
    property real keyboardInset: 0
    property real safeBottom: 0
    property real windowHeight: SheetStack.windowHeight
    // A bottom sheet follows a drag down and closes past half its height or on a downward fling.
    property bool enableDrag: false
    readonly property bool draggable: enableDrag && !dialogForm
    default property alias content: body.data
    readonly property var paint: PyloThemeScope.colours
    // The dialog keeps to 80% of the window; a bottom sheet stays above the keyboard and, with
    // a height factor, within that share of what is left.
    readonly property real cap: dialogForm ? windowHeight * 0.8
                                           : (heightFactor === undefined ? windowHeight - keyboardInset
                                                                         : SheetStack.heightCap(windowHeight, keyboardInset, heightFactor))
    // Everything of the frame but the content: the close button or the handle, and the padding.
    readonly property real chrome: dialogForm ? 4 + 32 + 16 : 8 + 4 + 4 + 16 + 16 + (keyboardInset > 0 ? 0 : safeBottom)

    implicitHeight: Math.min(frame.implicitHeight, cap)
    transform: Translate {
        y: drag.offset
        Behavior on y {
            enabled: !drag.dragging
            NumberAnimation { duration: PyloMotion.fast; easing.type: Easing.Bezier; easing.bezierCurve: PyloMotion.easeOutCubic }
        }
    }

    SheetDrag {
        id: drag
        sheetHeight: root.height
    }
    DragHandler {
        id: dragDown
        objectName: "sheetDrag"
        enabled: root.draggable
        target: null
        xAxis.enabled: false
        onTranslationChanged: drag.move(translation.y, centroid.velocity.y)
        onActiveChanged: if (!active && drag.release()) SheetStack.dismiss(root.sheetId)
        onCanceled: drag.cancel()
    }

    BoxShadow {
        anchors.fill: frame
        radius: frame.radius
        shadows: root.paint.shadowSheet
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        color: root.paint.surface
        radius: root.dialogForm ? PyloRadius.tile : PyloRadius.sheet
        border.width: root.dialogForm ? 1 : 0
        border.color: root.paint.edge
        clip: true
        implicitHeight: column.implicitHeight + (root.dialogForm ? 16 : 8 + 16 + (root.keyboardInset > 0 ? 0 : root.safeBottom))

        // Square bottom corners for the bottom sheet.
        Rectangle {
            visible: !root.dialogForm
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: frame.radius
            color: frame.color
        }
        Rectangle {
            visible: !root.dialogForm
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: frame.radius; rightMargin: frame.radius }
            height: 1
            color: root.paint.edge
        }

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: root.dialogForm ? 0 : 8 }
            spacing: 0

            Rectangle {
                visible: !root.dialogForm
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                Layout.bottomMargin: 16
                Layout.preferredWidth: 40
                Layout.preferredHeight: 4
                radius: 2
                color: root.paint.ops.dim(0.2)
                Accessible.ignored: true
            }
            CircleIconButton {
                objectName: "sheetClose"
                visible: root.dialogForm
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 4
                Layout.rightMargin: 4
                icon: "glyphs/close.svg"
                label: KitTexts.text("commonClose")
                tapSize: 32
                size: 32
                iconSize: 16
                circleFill: "transparent"
                ink: root.paint.secondary
                onTapped: SheetStack.dismiss(root.sheetId)
            }
            Flickable {
                id: scroller
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(0, Math.min(body.childrenRect.height, root.cap - root.chrome))
                contentHeight: body.childrenRect.height
                interactive: root.scrollable
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Item { id: body; width: parent.width; height: childrenRect.height }
                ScrollCue {
                    flickable: scroller
                    fill: frame.color
                    visible: root.scrollable
                }
            }
        }
    }
}
