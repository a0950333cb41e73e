import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The statistics page's way into the current year's recap: a tile with the mark, the year's
// title and a play icon. `nav` is the page's navigation state.
Pressable {
    id: root
    objectName: "recapBanner"

    property QtObject nav
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: row.implicitHeight + 32
    radius: PyloRadius.tile
    pressedScale: 0.97
    semanticLabel: entries.bannerTitle
    onTapped: if (root.nav) root.nav.openRecap("")

    RecapEntriesView { id: entries }

    Rectangle {
        anchors.fill: parent
        radius: PyloRadius.tile
        color: root.paint.surface
        border.width: 1
        border.color: root.paint.hairline
        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            spacing: 14
            PyloMark {
                size: 30
                color: root.paint.text
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: entries.bannerTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: PyloType.headline
                    color: root.paint.text
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: entries.bannerSub
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.secondary
                    Accessible.ignored: true
                }
            }
            BundledSvgView {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                asset: "glyphs/play_circle.svg"
                tint: PyloContext.accentGlyph
                Accessible.ignored: true
            }
        }
    }
}
