import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A titled list of actions with a cancel row; closes with the picked action's value.
// `actions`: a list of {icon, label, value, detail, destructive}.
SheetShell {
    id: root
    objectName: "actionSheet"

    readonly property var props: SheetStack.propertiesOf(sheetId)
    property string title: props.title || ""
    property string message: props.message || ""
    property var actions: props.actions || []
    property string cancelLabel: props.cancelLabel || KitTexts.text("commonCancelAlt")

    // A long list of actions scrolls within the sheet.
    scrollable: true

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
        }
        Text {
            visible: root.message.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 4
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            lineHeight: 1.45
            color: root.paint.secondary
        }
        Item { Layout.preferredHeight: 8 }
        Repeater {
            model: root.actions
            SheetOption {
                required property var modelData
                Layout.fillWidth: true
                icon: modelData.icon || ""
                label: modelData.label
                detail: modelData.detail || ""
                destructive: modelData.destructive === true
                detailLines: 0
                onPicked: SheetStack.close(root.sheetId, modelData.value)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            height: 1
            color: root.paint.highContrast ? root.paint.ops.dim(0.2) : root.paint.hairline
        }
        SheetOption {
            objectName: "cancelRow"
            Layout.fillWidth: true
            icon: "glyphs/close.svg"
            label: root.cancelLabel
            onPicked: SheetStack.dismiss(root.sheetId)
        }
    }
}
