import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The way into the listening history: its name, how many plays it holds, a chevron.
Pressable {
    id: root

    property string line
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: content.implicitHeight + 24
    radius: PyloRadius.control
    pressedScale: 0.97
    semanticLabel: (KitTexts.revision, KitTexts.text("cmnHistory"))
    semanticButton: true
    Accessible.description: line

    Rectangle {
        width: root.width
        height: root.height
        radius: PyloRadius.control
        color: root.paint.surface
    }
    RowLayout {
        id: content
        x: 16
        y: 12
        width: root.width - 32
        spacing: 12
        BundledSvgView {
            implicitWidth: 17
            implicitHeight: 17
            asset: "glyphs/history.svg"
            tint: root.paint.ops.dim(0.6)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                text: root.semanticLabel
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font: PyloType.headline
                color: root.paint.text
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: root.line
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.ignored: true
            }
        }
        BundledSvgView {
            implicitWidth: 16
            implicitHeight: 16
            asset: "glyphs/chevron.svg"
            tint: root.paint.quaternary
            transform: Scale { xScale: root.LayoutMirroring.enabled ? -1 : 1; origin.x: 8 }
        }
    }
}
