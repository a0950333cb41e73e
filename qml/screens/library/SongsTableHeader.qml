import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The column heads above the desktop song table, in the table rows' columns: a click sorts
// by the column, a second click turns the direction, another column starts ascending.
Item {
    id: root
    objectName: "songsTableHeader"

    readonly property SortChoices choices: sortView.choices
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: 4 + cells.implicitHeight + 1

    SortView { id: sortView; kind: "songs"; view: "library" }

    component HeadCell: Pressable {
        id: cell
        property string key
        // A picture in place of the text ("glyphs/clock.svg"); the label then shows as a tooltip.
        property string glyph
        readonly property bool active: root.choices !== null && root.choices.currentKey === key
        readonly property color ink: active ? PyloContext.accentText : root.paint.tertiary
        readonly property string label: root.choices ? (KitTexts.revision, root.choices.labelOf(key)) : ""

        objectName: "songsHead_" + key
        readonly property real contentWidth: glyph !== "" ? 15 : cellText.implicitWidth
        implicitWidth: contentWidth + (active ? 16 : 0) + 8
        implicitHeight: cellText.implicitHeight + 16
        radius: PyloRadius.chip
        pressedScale: 0.97
        semanticLabel: label
        Accessible.role: Accessible.ColumnHeader
        Accessible.selected: active
        Accessible.description: active ? (KitTexts.revision, KitTexts.text(root.choices.descending ? "soDescending" : "soAscending")) : ""
        onTapped: root.choices.headClicked(key)

        ToolTip.visible: glyph !== "" && hovered
        ToolTip.delay: 600
        ToolTip.text: label

        BundledSvgView {
            visible: cell.glyph !== ""
            x: 4
            anchors.verticalCenter: cellText.verticalCenter
            width: 15
            height: 15
            asset: cell.glyph
            tint: cell.ink
            Accessible.ignored: true
        }
        Text {
            id: cellText
            x: 4
            y: 8
            width: cell.glyph !== "" ? 15 : Math.max(0, Math.min(implicitWidth, cell.width - 8 - (cell.active ? 16 : 0)))
            opacity: cell.glyph !== "" ? 0 : 1
            text: cell.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12 * PyloKit.textScale
            font.weight: Font.DemiBold
            font.letterSpacing: 0.3
            color: cell.ink
            Accessible.ignored: true
        }
        Text {
            visible: cell.active
            x: cellText.x + cellText.width + 4
            anchors.verticalCenter: cellText.verticalCenter
            text: root.choices && root.choices.descending ? "\u2193" : "\u2191"
            font.pixelSize: 12
            color: cell.ink
            Accessible.ignored: true
        }
    }

    RowLayout {
        id: cells
        x: 24
        y: 4
        width: root.width - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 5
            spacing: 0
            Item { Layout.preferredWidth: 44 }
            // Title and artist share the column.
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: titleCell.implicitHeight
                HeadCell {
                    id: titleCell
                    key: "title"
                    width: Math.min(implicitWidth, parent.width)
                    // The head starts at the column's start side.
                    x: parent.LayoutMirroring.enabled ? parent.width - width : 0
                }
            }
            Item { Layout.preferredWidth: 8 }
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: artistCell.implicitHeight
                HeadCell {
                    id: artistCell
                    key: "artist"
                    width: Math.min(implicitWidth, parent.width)
                    // The head starts at the column's start side.
                    x: parent.LayoutMirroring.enabled ? parent.width - width : 0
                }
            }
        }
        Item { Layout.preferredWidth: 16 }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            implicitHeight: albumCell.implicitHeight
            HeadCell {
                id: albumCell
                key: "album"
                width: Math.min(implicitWidth, parent.width)
                // The head starts at the column's start side.
                x: parent.LayoutMirroring.enabled ? parent.width - width : 0
            }
        }
        Item {
            Layout.preferredWidth: 44
            implicitHeight: 14
            BundledSvgView {
                anchors.centerIn: parent
                width: 14
                height: 14
                asset: "glyphs/heart_outline.svg"
                tint: root.paint.ops.dim(0.35)
                Accessible.ignored: true
            }
        }
        Item {
            Layout.preferredWidth: 64
            implicitHeight: clockCell.implicitHeight
            HeadCell { id: clockCell; key: "duration"; glyph: "glyphs/clock.svg"; anchors.right: parent.right }
        }
        Item { Layout.preferredWidth: 44 }
    }

    PyloDivider {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
