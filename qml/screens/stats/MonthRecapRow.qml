import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The statistics page's way into the previous month's recap ("December recap" in January).
// `nav` is the page's navigation state; it stands 8 px below what precedes it.
Pressable {
    id: root
    objectName: "monthRecapRow"

    property QtObject nav
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: row.implicitHeight + 24
    radius: PyloRadius.control
    pressedScale: 0.97
    semanticLabel: entries.monthTitle
    onTapped: if (root.nav) root.nav.openRecap(entries.month)

    RecapEntriesView { id: entries }

    Rectangle {
        anchors.fill: parent
        radius: PyloRadius.control
        color: root.paint.surface
        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
            spacing: 12
            BundledSvgView {
                Layout.preferredWidth: 17
                Layout.preferredHeight: 17
                asset: "glyphs/calendar.svg"
                tint: root.paint.ops.dim(0.6)
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: entries.monthTitle
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    font: PyloType.headline
                    color: root.paint.text
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: entries.monthSub
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.secondary
                    Accessible.ignored: true
                }
            }
            BundledSvgView {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                asset: "glyphs/chevron.svg"
                tint: root.paint.quaternary
                rotation: LayoutMirroring.enabled ? 180 : 0
                Accessible.ignored: true
            }
        }
    }
}
