import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The custom range: its first and last day as dates of the last 1825 days, the picked range
// (else today) to start from. Confirming a range the state takes makes it the period.
SheetShell {
    id: root
    objectName: "statsRangeSheet"

    required property StatsScreenState stats
    readonly property var paint: PyloThemeScope.colours

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("commonCustom"))
            textFormat: Text.PlainText
            font: PyloType.headline
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 10
            DateField {
                id: first
                objectName: "statsRangeStart"
                text: root.stats.customStart !== "" ? root.stats.customStart : root.stats.todayText()
            }
            Text {
                text: "\u2013"
                color: root.paint.secondary
                font.pixelSize: 15
                Accessible.ignored: true
            }
            DateField {
                id: last
                objectName: "statsRangeEnd"
                text: root.stats.customEnd !== "" ? root.stats.customEnd : root.stats.todayText()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.bottomMargin: 10
            spacing: 10
            GhostButton {
                objectName: "statsRangeCancel"
                expand: true
                Layout.preferredWidth: 1
                label: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
                onTapped: SheetStack.dismiss(root.sheetId)
            }
            AccentButton {
                objectName: "statsRangeApply"
                expand: true
                Layout.preferredWidth: 1
                label: (KitTexts.revision, KitTexts.text("commonApply"))
                onTapped: if (root.stats.pickCustom(first.text, last.text)) SheetStack.close(root.sheetId, true)
            }
        }
    }

    component DateField: Rectangle {
        property alias text: field.text
        Layout.fillWidth: true
        implicitHeight: field.implicitHeight
        radius: PyloRadius.control
        color: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8
        PyloTextField {
            id: field
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            placeholderText: root.stats.earliestPick()
            topPadding: 12
            bottomPadding: 12
            framed: false
            inputMask: "9999-99-99"
            Accessible.name: (KitTexts.revision, KitTexts.text("commonCustom"))
        }
    }
}
