import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Asked once per installation before the start-up goes on: bring the other package's library,
// settings and history across, or start fresh.
Rectangle {
    id: root
    objectName: "dataImportQuestion"

    required property DataImportQuestion question

    color: PyloColors.bg

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(520, parent.width)
            x: (parent.width - width) / 2
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: root.question.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: true
                color: PyloColors.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                text: root.question.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: PyloColors.secondary
            }
            Text {
                Layout.fillWidth: true
                text: root.question.folder
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.family: "monospace"
                font.pixelSize: 12
                color: PyloColors.text
            }
            Text {
                Layout.fillWidth: true
                text: root.question.staysBehind
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12.5
                color: PyloColors.secondary
            }
            Flow {
                Layout.fillWidth: true
                spacing: 10
                AccentButton {
                    objectName: "dataImportCopy"
                    label: root.question.copyLabel
                    enabled: !root.question.answered
                    onTapped: root.question.answer(true)
                }
                GhostButton {
                    objectName: "dataImportFresh"
                    visible: !root.question.answered
                    label: root.question.freshLabel
                    onTapped: root.question.answer(false)
                }
            }
        }
    }
}
