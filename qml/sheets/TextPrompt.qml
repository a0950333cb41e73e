import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Asks for one line of text; closes with the field's text once it holds more than spaces.
// In paste mode an empty field offers "Paste", which fills it from the clipboard.
PyloDialog {
    id: root

    property int sheetId: 0
    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property color accent: PyloContext.accent
    property alias field: field

    Accessible.role: Accessible.Dialog
    Accessible.name: props.title || ""

    TextPromptState {
        id: prompt
        objectName: "promptState"
        text: field.text
        paste: root.props.paste === true
        onSubmitted: SheetStack.close(root.sheetId, field.text)
        onPasted: {
            field.text = prompt.text
            field.cursorPosition = field.length
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: root.props.title || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
        }
        Text {
            visible: (root.props.body || "").length > 0
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: root.props.body || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 16
            implicitHeight: field.implicitHeight
            radius: PyloRadius.control
            color: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8
            PyloTextField {
                id: field
                objectName: "field"
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                text: root.props.initial || ""
                placeholderText: root.props.hint || ""
                topPadding: 12
                bottomPadding: 12
                framed: false
                focus: true
                maximumLength: root.props.maxLength > 0 ? root.props.maxLength : 32767
                inputMethodHints: root.props.inputHints || Qt.ImhNone
                Accessible.name: root.props.title || ""
                onTextEdited: if (root.props.handle === true) text = prompt.handle(text)
                onAccepted: prompt.submit()
            }
        }
    }

    actions: RowLayout {
        width: parent.width
        spacing: 10
        GhostButton {
            objectName: "cancel"
            expand: true
            Layout.preferredWidth: 1
            weight: Font.DemiBold
            label: KitTexts.text("commonCancelAlt")
            onTapped: SheetStack.dismiss(root.sheetId)
        }
        AccentButton {
            objectName: "confirm"
            expand: true
            Layout.preferredWidth: 1
            label: prompt.pasteMode ? KitTexts.text("cmnPaste") : (root.props.confirmLabel || "")
            enabled: prompt.confirmEnabled
            disabledOpacity: 0.35
            onTapped: prompt.confirm()
            Behavior on opacity { NumberAnimation { duration: PyloMotion.fast } }
        }
    }
}
