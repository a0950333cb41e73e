import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Gives one command new keys: the next combination pressed is taken, refused with a reason, or
// shown beside the command that has it already (Replace takes it over).
PyloDialog {
    id: root
    objectName: "shortcutEditor"

    property int sheetId: 0
    readonly property var editor: SheetStack.propertiesOf(sheetId).editor || null

    width: 340
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    Connections {
        target: root.editor
        function onFinished() { SheetStack.close(root.sheetId, null) }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            id: heading
            Layout.fillWidth: true
            text: root.editor ? root.editor.heading : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: root.editor ? root.editor.body : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: root.paint.secondary
        }
        Item {
            id: capture
            objectName: "shortcutCapture"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.preferredHeight: 40
            focus: true
            activeFocusOnTab: true
            Component.onCompleted: forceActiveFocus()
            Accessible.role: Accessible.StaticText
            Accessible.name: root.editor && root.editor.captured !== "" ? root.editor.captured
                                                                         : (root.editor ? root.editor.waiting : "")
            Keys.onPressed: (event) => {
                event.accepted = root.editor !== null && root.editor.press(event.key, event.modifiers, event.isAutoRepeat)
            }
            TapHandler { onTapped: capture.forceActiveFocus() }

            ShortcutCap {
                anchors.centerIn: parent
                visible: root.editor !== null && root.editor.captured !== ""
                label: root.editor ? root.editor.captured : ""
            }
            Text {
                anchors.centerIn: parent
                visible: root.editor !== null && root.editor.captured === ""
                text: root.editor ? root.editor.waiting : ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: root.paint.secondary
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.editor ? root.editor.refusal : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.dangerText
        }
    }

    actions: Flow {
        width: parent ? parent.width : 0
        layoutDirection: Qt.RightToLeft
        spacing: 8
        GhostButton {
            label: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
            onTapped: SheetStack.close(root.sheetId, null)
        }
        AccentButton {
            visible: root.editor !== null && root.editor.conflict
            autofocus: visible
            label: (KitTexts.revision, KitTexts.text("kbReplace"))
            onTapped: root.editor.replace()
        }
        GhostButton {
            visible: root.editor !== null && !root.editor.conflict && root.editor.offersReset
            label: (KitTexts.revision, KitTexts.text("kbReset"))
            onTapped: root.editor.resetKeys()
        }
        GhostButton {
            visible: root.editor !== null && !root.editor.conflict && root.editor.offersClear
            label: (KitTexts.revision, KitTexts.text("kbClear"))
            onTapped: root.editor.removeKeys()
        }
    }
}
