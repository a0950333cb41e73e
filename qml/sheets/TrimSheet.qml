import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Where a song starts and ends, its resume point and a loop over part of it.
SheetShell {
    id: root
    objectName: "trimSheet"

    property string trackId

    readonly property TrimSheetState trim: sheetView.trim
    readonly property var paint: PyloThemeScope.colours
    readonly property bool current: trim !== null && trim.current

    heightFactor: 0.9

    // A label over its value, with the row's buttons at the end.
    component MarkRow: RowLayout {
        id: markRow
        property string label
        property string value
        default property alias buttons: buttonRow.data
        Layout.fillWidth: true
        Layout.topMargin: 14
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: markRow.label
                font.pixelSize: 12
                color: root.paint.secondary
            }
            Text {
                Layout.fillWidth: true
                text: markRow.value
                wrapMode: Text.Wrap
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: root.paint.text
            }
        }
        Row {
            id: buttonRow
            spacing: 8
        }
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        TrimSheetView {
            id: sheetView
            trackId: root.trackId
        }

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("trTrimAndLoop"))
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: root.trim ? root.trim.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13
            color: root.paint.secondary
        }
        Text {
            objectName: "trimPlayFirst"
            visible: root.trim !== null && !root.current
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: (KitTexts.revision, KitTexts.text("trPlayFirst"))
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }

        MarkRow {
            label: (KitTexts.revision, KitTexts.text("trStartAt"))
            value: root.trim ? root.trim.startValue : ""
            GhostButton {
                objectName: "clearStart"
                visible: root.trim !== null && root.trim.startSet
                label: (KitTexts.revision, KitTexts.text("pcClear"))
                onTapped: root.trim.clearStart()
            }
            GhostButton {
                objectName: "startHere"
                visible: root.current
                label: (KitTexts.revision, KitTexts.text("sheetHere"))
                onTapped: root.trim.startHere()
            }
        }
        MarkRow {
            label: (KitTexts.revision, KitTexts.text("trEndAt"))
            value: root.trim ? root.trim.endValue : ""
            GhostButton {
                objectName: "clearEnd"
                visible: root.trim !== null && root.trim.endSet
                label: (KitTexts.revision, KitTexts.text("pcClear"))
                onTapped: root.trim.clearEnd()
            }
            GhostButton {
                objectName: "endHere"
                visible: root.current
                label: (KitTexts.revision, KitTexts.text("sheetHere"))
                onTapped: root.trim.endHere()
            }
        }
        MarkRow {
            visible: root.trim !== null && root.trim.resumeShown
            label: (KitTexts.revision, KitTexts.text("trPicksUpAt"))
            value: root.trim ? root.trim.resumeValue : ""
            GhostButton {
                objectName: "forgetResume"
                label: (KitTexts.revision, KitTexts.text("menuForget"))
                onTapped: root.trim.forgetResume()
            }
        }

        PyloDivider {
            Layout.fillWidth: true
            Layout.topMargin: 16
        }

        MarkRow {
            label: (KitTexts.revision, KitTexts.text("trRepeatSection"))
            value: root.trim ? root.trim.loopValue : ""
            GhostButton {
                objectName: "clearLoop"
                visible: root.trim !== null && root.trim.loopSet
                label: (KitTexts.revision, KitTexts.text("pcClear"))
                onTapped: root.trim.clearLoop()
            }
            AccentButton {
                objectName: "cycleLoop"
                visible: root.current
                label: root.trim ? root.trim.cycleLabel : ""
                onTapped: root.trim.cycleLoop()
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: (KitTexts.revision, KitTexts.text("trLoopNote"))
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.tertiary
        }

        GhostButton {
            objectName: "trimDone"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            expand: true
            label: (KitTexts.revision, KitTexts.text(root.trim !== null && root.trim.trimSet ? "sheetClearTrim" : "tfDone"))
            onTapped: {
                if (root.trim !== null && root.trim.trimSet) root.trim.clearTrim()
                else SheetStack.close(root.sheetId, true)
            }
        }
    }
}
