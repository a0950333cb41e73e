import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One row of the More screen: its glyph, its label with the status line under it, and the
// chevron; the whole row is one press.
Pressable {
    id: root

    required property var row
    readonly property var paint: PyloThemeScope.colours

    signal chosen(string id)

    objectName: "moreRow_" + row.id
    pressedScale: 0.985
    semanticLabel: row.label
    implicitHeight: line.implicitHeight + 28
    Accessible.description: row.line
    onTapped: root.chosen(row.id)

    RowLayout {
        id: line
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 24; rightMargin: 24 }
        spacing: 14

        BundledSvgView {
            Layout.preferredWidth: 19
            Layout.preferredHeight: 19
            asset: root.row.icon
            tint: root.paint.ops.dim(0.7)
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.row.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.paint.headingFamily
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.Medium
                color: root.paint.text
                Accessible.ignored: true
            }
            Text {
                objectName: "moreRowLine_" + root.row.id
                Layout.fillWidth: true
                visible: root.row.hasLine || root.row.versionLine
                // The version's line keeps its height while the version is read.
                Layout.preferredHeight: root.row.hasLine ? implicitHeight : 12 * PyloKit.textScale * 1.2
                text: root.row.line
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        SheetChevron {
            Layout.leftMargin: -6
        }
    }
}
