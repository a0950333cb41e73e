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
        property string glyph
        readonly property bool active: root.choices !== null && root.choices.currentKey === key
        readonly property color ink: active ? PyloContext.accentText : root.paint.tertiary
        readonly property string label: root.choices ? (KitTexts.revision, root.choices.labelOf(key)) : ""

        objectName: "songsHead_" + key
        implicitWidth: cellText.implicitWidth + (active ? 16 : 0) + 8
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

        Text {
            id: cellText
            x: 4
            y: 8
            width: Math.max(0, Math.min(implicitWidth, cell.width - 8 - (cell.active ? 16 : 0)))
            text: cell.glyph !== "" ? cell.glyph : cell.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: (cell.glyph !== "" ? 15 : 12) * PyloKit.textScale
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
            HeadCell { key: "title"; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth; Layout.preferredWidth: 1 }
            Item { Layout.preferredWidth: 8 }
            HeadCell { key: "artist"; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth; Layout.preferredWidth: 1 }
            Item { Layout.fillWidth: true }
        }
        Item { Layout.preferredWidth: 16 }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            implicitHeight: albumCell.implicitHeight
            HeadCell { id: albumCell; key: "album"; width: Math.min(implicitWidth, parent.width) }
        }
        Text {
            Layout.preferredWidth: 44
            horizontalAlignment: Text.AlignHCenter
            text: "\u2661"
            font.pixelSize: 14
            color: root.paint.ops.dim(0.35)
            Accessible.ignored: true
        }
        Item {
            Layout.preferredWidth: 64
            implicitHeight: clockCell.implicitHeight
            HeadCell { id: clockCell; key: "duration"; glyph: "\u23f1"; anchors.right: parent.right }
        }
        Item { Layout.preferredWidth: 44 }
    }

    PyloDivider {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
