import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// What an import found, and the ways on: the review of unsure rows, the export of the missing
// songs, and the new playlist.
SheetShell {
    id: root
    objectName: "importSummarySheet"

    readonly property ImportSummaryState summary: SheetStack.propertiesOf(sheetId).summary || null

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.summary ? root.summary.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            objectName: "importFigures"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: root.summary ? root.summary.spoken : ""
            Repeater {
                model: root.summary ? [
                    { count: root.summary.found, key: "impFound" },
                    { count: root.summary.toCheck, key: "impToCheck" },
                    { count: root.summary.missing, key: "impMissing" }
                ] : []
                delegate: Column {
                    required property var modelData
                    width: 96
                    Accessible.ignored: true
                    Text {
                        text: modelData.count
                        font.pixelSize: 28
                        font.weight: Font.Bold
                        color: root.paint.text
                        Accessible.ignored: true
                    }
                    Text {
                        text: (KitTexts.revision, KitTexts.text(modelData.key))
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: root.paint.secondary
                        Accessible.ignored: true
                    }
                }
            }
        }
        Text {
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            text: root.summary ? root.summary.truncated : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }
        Item { Layout.preferredHeight: 12 }
        SheetOption {
            objectName: "importCheckMatches"
            visible: root.summary !== null && root.summary.checkRow.length > 0
            Layout.fillWidth: true
            label: root.summary ? root.summary.checkRow : ""
            trailing: Component { SheetChevron {} }
            onPicked: root.summary.check()
        }
        SheetOption {
            objectName: "importExportMissing"
            visible: root.summary !== null && root.summary.exportRow.length > 0
            Layout.fillWidth: true
            leading: Component {
                Item {
                    implicitWidth: 34
                    implicitHeight: 20
                    BundledSvgView { width: 20; height: 20; asset: "glyphs/share.svg"; tint: root.paint.ops.dim(0.7) }
                }
            }
            label: root.summary ? root.summary.exportRow : ""
            trailing: Component { SheetChevron {} }
            onPicked: root.summary.exportList()
        }
        AccentButton {
            objectName: "importDone"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 24
            Layout.topMargin: 12
            label: (KitTexts.revision, KitTexts.text("commonDone"))
            Accessible.name: label
            onTapped: root.summary.done()
        }
    }
}
