import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A yes-or-no question: closes with true (confirm) or false (cancel). A dangerous choice paints
// confirm in the danger colour and starts with the focus on Cancel.
PyloDialog {
    id: root

    property int sheetId: 0
    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property bool danger: props.danger === true
    readonly property color accent: PyloContext.accent

    Accessible.role: Accessible.Dialog
    Accessible.name: props.title || ""

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: root.props.title || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: PyloType.brand
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 20
            text: root.props.body || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            lineHeight: 1.5
            color: root.paint.secondary
        }
    }

    actions: ButtonPair {
        width: parent.width
        labels: [cancel.label, confirm.label]
        labelPadding: 0
        gap: 10
        secondOnTop: true
        GhostButton {
            id: cancel
            objectName: "cancel"
            expand: true
            weight: Font.DemiBold
            label: root.props.cancelLabel || ""
            focus: root.danger
            onTapped: SheetStack.close(root.sheetId, false)
        }
        AccentButton {
            id: confirm
            objectName: "confirm"
            expand: true
            label: root.props.confirmLabel || ""
            fillColor: root.danger ? root.paint.danger : root.accent
            inkColor: root.danger ? root.paint.onDanger : root.paint.onAccent
            focus: !root.danger
            onTapped: SheetStack.close(root.sheetId, true)
        }
    }
}
