import QtQuick
import QtQuick.Controls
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
        // The room between the cell's edge and its words (the press's rounded fill).
        readonly property real inset: 4
        readonly property bool mirrored: LayoutMirroring.enabled
        readonly property real contentWidth: glyph !== "" ? 15 : cellText.implicitWidth
        // The words' place: at the start edge, the direction's arrow after them.
        readonly property real wordsX: mirrored ? width - inset - cellText.width : inset
        implicitWidth: contentWidth + (active ? 16 : 0) + 2 * inset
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
            x: cell.wordsX
            anchors.verticalCenter: cellText.verticalCenter
            width: 15
            height: 15
            asset: cell.glyph
            tint: cell.ink
            Accessible.ignored: true
        }
        Text {
            id: cellText
            objectName: "songsHeadWords_" + cell.key
            x: cell.wordsX
            y: 8
            width: cell.glyph !== "" ? 15 : Math.max(0, Math.min(implicitWidth, cell.width - 2 * cell.inset - (cell.active ? 16 : 0)))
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
            id: arrow
            visible: cell.active
            x: cell.mirrored ? cellText.x - 4 - width : cellText.x + cellText.width + 4
            anchors.verticalCenter: cellText.verticalCenter
            text: root.choices && root.choices.descending ? "\u2193" : "\u2191"
            font.pixelSize: 12
            color: cell.ink
            Accessible.ignored: true
        }
    }

    // The heads stand in the rows' own cells, their words at the cells' start edge as the
    // rows' words are; the artist is printed under the title, so it has no head of its own.
    Item {
        id: cells
        x: 24
        y: 4
        width: root.width - 48
        implicitHeight: titleCell.implicitHeight
        readonly property var columns: TrackRowLook.tableCells(width)
        readonly property bool mirrored: LayoutMirroring.enabled

        // A cell's place from the start side: the columns run right to left when mirrored.
        function at(start, extent) {
            return mirrored ? width - start - extent : start
        }
        // The head's x that puts its words at the start edge of the column.
        function headX(start, extent, head) {
            return mirrored ? at(start, extent) + extent - head.width + head.inset : at(start, extent) - head.inset
        }

        HeadCell {
            id: titleCell
            key: "title"
            // The rows' titles start after the 36 px cover and its 12 px gap.
            readonly property real start: cells.columns[0] + 48
            readonly property real extent: Math.max(0, cells.columns[1] - 48)
            width: Math.min(implicitWidth, extent + 2 * inset)
            x: cells.headX(start, extent, titleCell)
        }
        HeadCell {
            id: albumCell
            key: "album"
            width: Math.min(implicitWidth, cells.columns[3] + 2 * inset)
            x: cells.headX(cells.columns[2], cells.columns[3], albumCell)
        }
        BundledSvgView {
            x: cells.at(cells.columns[4], 44) + (44 - width) / 2
            anchors.verticalCenter: titleCell.verticalCenter
            width: 14
            height: 14
            asset: "glyphs/heart_outline.svg"
            tint: root.paint.ops.dim(0.35)
            Accessible.ignored: true
        }
        HeadCell {
            id: clockCell
            key: "duration"
            glyph: "glyphs/clock.svg"
            // The rows' times end at the cell's end edge.
            x: cells.mirrored ? cells.at(cells.columns[5], 64) - inset
                              : cells.at(cells.columns[5], 64) + 64 - width + inset
        }
    }

    PyloDivider {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
