import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One ranked row: the title and its sub-label, the value at the end, and a bar of the value's
// share of the list's first.
Pressable {
    id: root

    required property var row
    readonly property var paint: PyloThemeScope.colours
    signal chosen(var row)

    implicitHeight: column.implicitHeight + 12
    pressedScale: 0.985
    semanticLabel: row.sub !== "" ? row.title + ", " + row.sub + ", " + row.valueText : row.title + ", " + row.valueText
    semanticButton: row.tap !== ""
    onTapped: if (row.tap !== "") root.chosen(row)

    ColumnLayout {
        id: column
        width: root.width
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                Layout.maximumWidth: implicitWidth
                Layout.fillWidth: true
                text: root.row.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.paint.text
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                visible: root.row.sub !== ""
                text: "  \u00B7  " + root.row.sub
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.ignored: true
            }
            Text {
                text: root.row.valueText
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.row.muted ? root.paint.secondary : PyloContext.accentText
                Accessible.ignored: true
            }
        }
        ShareBar {
            Layout.fillWidth: true
            filled: root.row.filled
            rest: root.row.rest
            fill: root.row.muted ? Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35)
                                 : PyloContext.accent
        }
    }
}
