import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One row of the playlists tab: a playlist with its cover, or a smart playlist with its
// sparkle tile; the name, one line under it, the description when there is one, a chevron.
Pressable {
    id: root

    property var row
    property int rowIndex
    property var tabPaint: PyloThemeScope.colours
    property string name
    property string line
    property string desc
    property int indent: 0
    property bool smart: false

    implicitHeight: content.implicitHeight + 16
    pressedScale: 0.985
    semanticLabel: name
    Accessible.description: line

    RowLayout {
        id: content
        x: 24 + root.indent
        y: 8
        width: root.width - 48 - root.indent
        spacing: 14

        Rectangle {
            visible: root.smart
            implicitWidth: 52
            implicitHeight: 52
            radius: PyloRadius.control
            color: root.tabPaint.ops.wash(PyloContext.accent, 0.12)
            border.width: 1
            border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35)
            BundledSvgView {
                anchors.centerIn: parent
                width: 22
                height: 22
                asset: "glyphs/sparkle.svg"
                tint: PyloContext.accentGlyph
            }
        }
        PlaylistArt {
            visible: !root.smart
            size: 52
            radius: PyloRadius.control
            coverPath: root.row && root.row.coverPath ? root.row.coverPath : ""
            hasTrack: root.row ? !!root.row.hasTrack : false
            trackCoverPath: root.row && root.row.trackCoverPath ? root.row.trackCoverPath : ""
            trackCoverUrl: root.row && root.row.trackCoverUrl ? root.row.trackCoverUrl : ""
            gradientStart: root.row && root.row.gradientStart ? root.row.gradientStart : "#555555"
            gradientEnd: root.row && root.row.gradientEnd ? root.row.gradientEnd : "#333333"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.family: root.tabPaint.headingFamily
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.tabPaint.text
            }
            Text {
                Layout.fillWidth: true
                text: root.line
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 12 * PyloKit.textScale
                color: root.tabPaint.secondary
            }
            Text {
                Layout.fillWidth: true
                visible: root.desc !== ""
                text: root.desc
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 12 * PyloKit.textScale
                color: root.tabPaint.tertiary
            }
        }
        BundledSvgView {
            width: 16
            height: 16
            asset: "glyphs/chevron.svg"
            tint: root.tabPaint.tertiary
            rotation: LayoutMirroring.enabled ? 180 : 0
        }
    }
}
