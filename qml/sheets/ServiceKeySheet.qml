import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Takes the user's own key for an outside service (and the podcast directory's secret) into the
// desktop's keyring, or removes it. Nothing stored is ever shown back in the fields.
PyloDialog {
    id: root
    objectName: "serviceKeySheet"

    property int sheetId: 0
    readonly property var editor: SheetStack.propertiesOf(sheetId).editor || null
    readonly property bool savable: root.editor !== null && !root.editor.busy
                                    && root.editor.canSave(keyBox.text, secretBox.text)

    width: 380
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    Connections {
        target: root.editor
        function onFinished() { SheetStack.close(root.sheetId, null) }
    }

    // One pasted value, never echoed; Return saves once Save could be pressed.
    component KeyField: PyloTextField {
        property string label
        property string fieldName
        signal submitted()
        Layout.fillWidth: true
        Layout.topMargin: 12
        objectName: fieldName
        placeholderText: label
        fill: paint.highContrast ? paint.fill14 : paint.fill8
        topPadding: 12
        bottomPadding: 12
        leftPadding: 16
        rightPadding: 16
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Accessible.name: label
        onAccepted: submitted()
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
            font.pixelSize: 13
            color: root.paint.secondary
        }
        KeyField {
            id: keyBox
            fieldName: "serviceKeyField"
            onSubmitted: root.saveTyped()
            label: (KitTexts.revision, KitTexts.text("skKey"))
            Component.onCompleted: forceActiveFocus()
        }
        KeyField {
            id: secretBox
            fieldName: "serviceSecretField"
            onSubmitted: root.saveTyped()
            visible: root.editor !== null && root.editor.needsSecret
            label: (KitTexts.revision, KitTexts.text("skSecret"))
        }
        Text {
            objectName: "serviceKeyError"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: text !== ""
            text: root.editor ? root.editor.error : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    function saveTyped() {
        if (root.savable) root.editor.save(keyBox.text, secretBox.text)
    }

    actions: Flow {
        width: parent ? parent.width : 0
        layoutDirection: Qt.RightToLeft
        spacing: 8
        AccentButton {
            objectName: "serviceKeySave"
            label: (KitTexts.revision, KitTexts.text("commonSave"))
            enabled: root.savable
            disabledOpacity: 0.35
            onTapped: root.saveTyped()
        }
        GhostButton {
            objectName: "serviceKeyCancel"
            label: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
            onTapped: SheetStack.close(root.sheetId, null)
        }
        GhostButton {
            objectName: "serviceKeyRemove"
            visible: root.editor !== null && root.editor.offersRemove
            label: (KitTexts.revision, KitTexts.text("skRemove"))
            onTapped: root.editor.remove()
        }
    }
}
