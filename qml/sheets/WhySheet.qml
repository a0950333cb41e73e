import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The explanation behind a "Why?" link: its heading, then its paragraphs.
SheetShell {
    id: root
    objectName: "whySheet"

    property string title
    property var paragraphs: []
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.paragraphs
            Text {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.5
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
            }
        }
    }
}
