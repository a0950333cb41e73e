import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One week of the rolling strip: a row for each of its days up to today; a day with listening
// opens its history.
SheetShell {
    id: root
    objectName: "statsWeekSheet"

    required property StatsScreenState stats
    required property string weekStart
    readonly property var paint: PyloThemeScope.colours
    signal dayChosen(string key)

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: root.stats.weekTitle(root.weekStart)
            textFormat: Text.PlainText
            font: PyloType.headline
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.stats.weekDays(root.weekStart)
            SheetOption {
                required property var modelData
                Layout.fillWidth: true
                leading: calendar
                label: modelData.label
                detail: modelData.detail
                detailLines: 2
                enabled: modelData.enabled
                trailing: modelData.enabled ? chevron : null
                onPicked: {
                    SheetStack.close(root.sheetId, true)
                    root.dayChosen(modelData.key)
                }
            }
        }
    }

    Component {
        id: calendar
        BundledSvgView {
            implicitWidth: 20
            implicitHeight: 20
            asset: "glyphs/calendar.svg"
            tint: root.paint.ops.dim(0.6)
        }
    }

    Component {
        id: chevron
        SheetChevron {}
    }
}
