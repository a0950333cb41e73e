import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The recap's last card, the picture that is shared: one dark look whatever the theme, and
// text sizes that do not follow the text scale. `summary`: {head, time, timeSub, rows}.
Rectangle {
    id: root
    objectName: "recapSummaryCard"

    property var summary: ({})
    readonly property color accent: ShareCardPaint.accent(PyloContext.pickedAccent)

    width: 280
    implicitHeight: column.implicitHeight + 48
    radius: PyloRadius.card
    color: ShareCardPaint.page
    border.width: 1
    border.color: ShareCardPaint.border
    Accessible.role: Accessible.Grouping
    Accessible.name: root.summary.head || ""

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 0

        RowLayout {
            spacing: 8
            PyloMark {
                size: 20
                color: root.accent
            }
            Text {
                Layout.fillWidth: true
                text: root.summary.head || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: root.accent
            }
        }
        Text {
            Layout.topMargin: 18
            Layout.fillWidth: true
            text: root.summary.time || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: PyloThemeScope.colours.headingFamily
            font.pixelSize: 32
            font.weight: Font.Bold
            font.letterSpacing: -0.5
            color: root.accent
        }
        Text {
            Layout.fillWidth: true
            text: root.summary.timeSub || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: ShareCardPaint.label
        }
        Item { Layout.preferredHeight: 6 }
        Repeater {
            model: root.summary.rows || []
            ShareCardLine {
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: modelData.label
                value: modelData.value
                valueSize: 12
            }
        }
    }
}
