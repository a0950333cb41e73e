import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Where shared files go on a desktop without a system share sheet: save them, open their
// folder, or copy the text. `rows`: a list of {way, icon, label, detail}; closes with the way.
SheetShell {
    id: root
    objectName: "desktopShareSheet"

    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property var rows: props.rows || []

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.props.title || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 8 }
        Repeater {
            model: root.rows
            SheetOption {
                required property var modelData
                objectName: "shareWay_" + modelData.way
                Layout.fillWidth: true
                icon: modelData.icon
                label: modelData.label
                detail: modelData.detail || ""
                onPicked: SheetStack.close(root.sheetId, modelData.way)
            }
        }
    }
}
