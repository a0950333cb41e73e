import QtQuick
import Pylo.Ui

// Draws the open panels over the window, oldest first: each with its barrier (only the first
// of a chain dims), its frame and its motion. Place one over the whole window.
Item {
    id: root

    property real keyboardInset: 0
    property real safeBottom: 0
    readonly property var paint: PyloThemeScope.colours

    Binding { target: SheetStack; property: "windowWidth"; value: root.width; restoreMode: Binding.RestoreNone }
    Binding { target: SheetStack; property: "windowHeight"; value: root.height; restoreMode: Binding.RestoreNone }

    Repeater {
        model: SheetStack
        delegate: Item {
            id: panel
            required property int sheetId
            required property var content
            required property bool dialogForm
            required property bool dims
            required property bool isSheet
            required property bool active
            required property bool enableDrag
            required property var heightFactor
            required property bool scrollable
            // The bottom sheet opens with the now-playing page's 340 ms and closes in the base time.
            readonly property int duration: dialogForm ? PyloMotion.fast
                                                       : (active ? (PyloMotion.reduced ? 1 : 340) : PyloMotion.base)
            property real shown: 0

            anchors.fill: parent
            state: active ? "open" : "closed"
            states: [
                State { name: "open"; PropertyChanges { target: panel; shown: 1 } },
                State { name: "closed"; PropertyChanges { target: panel; shown: 0 } }
            ]
            transitions: Transition {
                SequentialAnimation {
                    NumberAnimation {
                        property: "shown"
                        duration: panel.duration
                        easing.type: Easing.Bezier
                        easing.bezierCurve: PyloMotion.easeOutCubic
                    }
                    ScriptAction { script: if (!panel.active) SheetStack.released(panel.sheetId) }
                }
            }

            Rectangle {
                anchors.fill: parent
                color: panel.dims ? root.paint.barrier : "transparent"
                opacity: panel.shown
                MouseArea {
                    anchors.fill: parent
                    enabled: panel.active
                    // A press inside the panel that nothing in it took is no barrier click.
                    onClicked: (mouse) => {
                        if (!body.contains(body.mapFromItem(this, mouse.x, mouse.y))) SheetStack.dismiss(panel.sheetId)
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: KitTexts.text("commonClose")
                }
            }

            Loader {
                id: body
                enabled: panel.active
                sourceComponent: panel.content
                opacity: panel.dialogForm ? panel.shown : 1
                width: panel.isSheet ? (panel.dialogForm ? Math.min(480, panel.width - 48) : panel.width) : (item ? item.width : 0)
                height: item ? Math.min(item.implicitHeight, panel.dialogForm ? panel.height * 0.8 : panel.height) : 0
                x: (panel.width - width) / 2
                y: panel.isSheet && !panel.dialogForm
                   ? panel.height - root.keyboardInset - height * panel.shown
                   : (panel.height - height) / 2
                focus: panel.active
                Binding { target: body.item; property: "sheetId"; value: panel.sheetId; when: body.item !== null }
                Binding {
                    target: body.item; property: "dialogForm"; value: panel.dialogForm
                    when: body.item !== null && panel.isSheet
                }
                Binding {
                    target: body.item; property: "enableDrag"; value: panel.enableDrag
                    when: body.item !== null && panel.isSheet
                }
                Binding {
                    target: body.item; property: "keyboardInset"; value: root.keyboardInset
                    when: body.item !== null && panel.isSheet
                }
                Binding {
                    target: body.item; property: "safeBottom"; value: root.safeBottom
                    when: body.item !== null && panel.isSheet
                }
                Keys.onEscapePressed: SheetStack.dismiss(panel.sheetId)
            }
        }
    }
}
