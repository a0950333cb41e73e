import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The one toast on screen, over the whole window: a dark box with the message, an optional
// action and, under accessible navigation, a close button. Swipe it sideways to dismiss.
Item {
    id: root

    readonly property var paint: PyloThemeScope.colours
    readonly property var placed: ToastQueue.placement
    readonly property color darkInk: PyloOnDark.dim(1)
    readonly property color accent: PyloThemeScope.accent
                                    ? (paint.isLight ? PyloThemeScope.accent.picked : PyloThemeScope.accent.text)
                                    : darkInk

    Rectangle {
        id: toast
        objectName: "toast"
        visible: ToastQueue.shown
        x: root.placed.left + swipe.offset
        width: root.placed.maxWidth > 0 ? Math.min(root.placed.maxWidth, root.width - root.placed.left - root.placed.right)
                                        : root.width - root.placed.left - root.placed.right
        height: row.implicitHeight + 24
        y: root.height - root.placed.bottom - height + height * 0.35 * (1 - entrance.progress)
        opacity: entrance.progress
        color: root.paint.toast
        radius: PyloRadius.control
        border.width: 1
        border.color: PyloOnDark.dim(0.07)

        Accessible.role: Accessible.AlertMessage
        Accessible.name: ToastQueue.message
        Accessible.onPressAction: ToastQueue.dismiss(ToastQueue.serial)

        BoxShadow {
            z: -1
            anchors.fill: parent
            radius: toast.radius
            shadows: root.paint.shadowFloat
        }

        QtObject {
            id: entrance
            property real progress: 0
        }
        NumberAnimation {
            id: enter
            target: entrance
            property: "progress"
            from: 0; to: 1
            duration: PyloMotion.base
            easing.type: Easing.Bezier
            easing.bezierCurve: PyloMotion.easeOutCubic
        }
        Connections {
            target: ToastQueue
            function onToastChanged() { swipe.offset = 0; enter.restart() }
        }

        DragHandler {
            id: swipe
            property real offset: 0
            target: null
            yAxis.enabled: false
            onTranslationChanged: offset = translation.x
            onActiveChanged: if (!active) {
                if (Math.abs(offset) > toast.width / 3) ToastQueue.dismiss(ToastQueue.serial)
                offset = 0
            }
        }

        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: 16; rightMargin: ToastQueue.hasAction || ToastQueue.showClose ? 8 : 16 }
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: ToastQueue.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.Medium
                lineHeight: 1.35
                color: root.darkInk
                Accessible.ignored: true
            }
            Pressable {
                objectName: "toastAction"
                visible: ToastQueue.hasAction
                pressedScale: 0.96
                radius: PyloRadius.chip
                fill: PyloOnDark.dim(0.12)
                semanticLabel: ToastQueue.actionLabel
                implicitWidth: actionText.implicitWidth + 16
                implicitHeight: actionText.implicitHeight + 16
                onTapped: ToastQueue.runAction(ToastQueue.serial)
                Text {
                    id: actionText
                    anchors.centerIn: parent
                    text: ToastQueue.actionLabel
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    color: root.paint.ops.readableOn(root.paint.toast, root.accent, root.paint.highContrast ? 7 : 4.5)
                }
            }
            CircleIconButton {
                objectName: "toastClose"
                visible: ToastQueue.showClose
                Layout.leftMargin: 4
                icon: "glyphs/close.svg"
                label: KitTexts.text("commonClose")
                tapSize: 44
                size: 32
                iconSize: 18
                circleFill: "transparent"
                ink: root.darkInk
                hoverFill: root.paint.toastHover
                onTapped: ToastQueue.dismiss(ToastQueue.serial)
            }
        }
    }
}
