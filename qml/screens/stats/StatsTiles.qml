import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The six summary tiles in rows of as many as fit; each row as tall as its tallest tile.
GridLayout {
    id: root

    required property StatsScreenState stats
    readonly property var paint: PyloThemeScope.colours
    readonly property int count: stats.tileColumns(width, PyloKit.textScale)
    readonly property real tileWidth: (width - (count - 1) * 10) / count
    signal artistTapped()

    columns: count
    columnSpacing: 10
    rowSpacing: 10

    Repeater {
        model: root.stats.tiles
        Pressable {
            id: tile
            required property var modelData
            Layout.fillWidth: true
            Layout.preferredWidth: root.tileWidth
            Layout.fillHeight: true
            Layout.minimumHeight: root.stats.tileMinHeight(root.width, root.count)
            implicitHeight: body.implicitHeight + 32
            radius: PyloRadius.tile
            pressedScale: 0.97
            semanticLabel: [modelData.label, modelData.value, modelData.sub, modelData.extra]
                .filter(function(t) { return t !== "" }).join(", ")
            semanticButton: modelData.tappable
            onTapped: if (modelData.tappable) root.artistTapped()

            Rectangle {
                width: tile.width
                height: tile.height
                radius: PyloRadius.tile
                color: root.paint.card
                border.width: 1
                border.color: root.paint.hairline
            }
            ColumnLayout {
                id: body
                x: 16
                width: tile.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    BundledSvgView {
                        visible: tile.modelData.flame
                        implicitWidth: 12
                        implicitHeight: 12
                        asset: "glyphs/flame.svg"
                        tint: PyloContext.accentGlyph
                    }
                    Text {
                        Layout.fillWidth: true
                        text: tile.modelData.label
                        textFormat: Text.PlainText
                    // Numbers carry no direction: start them at the reading side.
                    horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font: PyloType.eyebrow
                        color: root.paint.tertiary
                    }
                    BundledSvgView {
                        visible: tile.modelData.tappable
                        implicitWidth: 13
                        implicitHeight: 13
                        asset: "glyphs/chevron.svg"
                        tint: root.paint.ops.dim(0.35)
                        transform: Scale { xScale: tile.LayoutMirroring.enabled ? -1 : 1; origin.x: 6.5 }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    text: tile.modelData.value
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: root.paint.headingFamily
                    font.pixelSize: 20 * PyloKit.textScale
                    font.weight: Font.Bold
                    color: root.paint.text
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    visible: tile.modelData.sub !== ""
                    text: tile.modelData.sub
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: 11 * PyloKit.textScale
                    color: root.paint.secondary
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 1
                    visible: tile.modelData.extra !== ""
                    text: tile.modelData.extra
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: 11 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
            }
        }
    }
}
