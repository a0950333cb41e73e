import QtQuick
import Pylo
import Pylo.Ui

// Shown instead of the root screen when the start-up fails: which step, the error, where the
// log is, a copyable report and Quit.
Rectangle {
    id: root
    objectName: "startupFailure"

    required property StartupFailureScreen screen

    color: screen.pageColour

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 48
        clip: true

        Column {
            id: column
            width: Math.min(560, root.width - 48)
            x: (root.width - width) / 2
            y: Math.max(24, (root.height - height) / 2)
            spacing: 16

            Text {
                objectName: "failureTitle"
                width: parent.width
                text: root.screen.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: PyloColors.text
                font.family: PyloType.headline.family
                font.pixelSize: 28
                font.bold: true
            }
            Text {
                objectName: "failureStep"
                width: parent.width
                text: root.screen.gotAsFar
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: PyloColors.secondary
                font: PyloType.body
            }
            Rectangle {
                width: parent.width
                height: errorText.implicitHeight + 24
                radius: PyloRadius.control
                color: PyloColors.surface

                TextEdit {
                    id: errorText
                    objectName: "failureError"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    text: root.screen.errorText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    color: PyloColors.text
                    font.family: "monospace"
                    font.pixelSize: 13
                }
            }
            Text {
                objectName: "failureLog"
                visible: root.screen.logLine !== ""
                width: parent.width
                text: root.screen.logLine
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: PyloColors.tertiary
                font: PyloType.caption
            }
            Flow {
                width: parent.width
                spacing: 12

                FailureButton {
                    objectName: "copyReportButton"
                    label: root.screen.copyLabel
                    onTapped: root.screen.copyReport()
                }
                FailureButton {
                    objectName: "quitButton"
                    label: root.screen.quitLabel
                    onTapped: root.screen.quit()
                }
            }
        }
    }
}
