import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The library fill: its set-up, the running fill's counts with Stop, and the summary. The
// state decides which shows and what it says; this lays it out.
SheetShell {
    id: root
    objectName: "libraryFillSheet"

    readonly property var fill: SheetStack.propertiesOf(sheetId).fill || null
    readonly property var paint: PyloThemeScope.colours
    readonly property string view: fill ? fill.view : "setup"

    heightFactor: 0.7
    Accessible.role: Accessible.Dialog
    Accessible.name: fill ? fill.heading : ""

    Component.onCompleted: Qt.callLater(function () { if (root.fill) root.fill.shown() })

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: root.paint.text
        visible: text !== ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    component Option: PyloSwitchRow {
        id: option
        property string note
        Layout.fillWidth: true
        Layout.topMargin: 10
        radius: PyloRadius.tile
        implicitWidth: 0
        implicitHeight: Math.max(optionTexts.implicitHeight, optionSwitch.implicitHeight) + 16
        ColumnLayout {
            id: optionTexts
            anchors { left: parent.left; right: optionSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: option.label
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: root.paint.text
            }
            Text {
                Layout.fillWidth: true
                text: option.note
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.secondary
            }
        }
        PyloSwitch {
            id: optionSwitch
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            value: option.value
        }
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.view === "summary" && root.fill ? root.fill.summaryHeading : (root.fill ? root.fill.heading : "")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ColumnLayout {
            objectName: "libraryFillSetup"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: root.view === "setup"
            spacing: 8
            Line { text: root.fill ? root.fill.intro : "" }
            Line { text: root.fill ? root.fill.soundNote : ""; color: root.paint.secondary; font.pixelSize: 13 }
            Line { text: root.fill ? root.fill.takes : ""; color: root.paint.secondary; font.pixelSize: 13 }
            Option {
                objectName: "libraryFillComposer"
                visible: root.fill !== null && root.fill.candidates > 0
                label: root.fill ? root.fill.composerLabel : ""
                note: root.fill ? root.fill.composerNote : ""
                value: root.fill !== null && root.fill.includeComposer
                toggle: function () { root.fill.toggleComposer() }
            }
            Option {
                objectName: "libraryFillOnlyEmpty"
                visible: root.fill !== null && root.fill.candidates > 0
                label: root.fill ? root.fill.onlyEmptyLabel : ""
                note: root.fill ? root.fill.onlyEmptyNote : ""
                value: root.fill !== null && root.fill.onlyEmpty
                toggle: function () { root.fill.toggleOnlyEmpty() }
            }
            AccentButton {
                objectName: "libraryFillStart"
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.bottomMargin: 8
                visible: root.fill !== null && root.fill.candidates > 0
                expand: true
                label: root.fill ? root.fill.startLabel : ""
                onTapped: root.fill.start()
            }
        }

        ColumnLayout {
            objectName: "libraryFillRunning"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: root.view === "running"
            spacing: 8
            Line { text: root.fill ? root.fill.progressLine : "" }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 5
                radius: 2.5
                color: root.paint.fill8
                Rectangle {
                    width: parent.width * (root.fill ? root.fill.fraction : 0)
                    height: parent.height
                    radius: 2.5
                    color: PyloContext.accent
                }
                Accessible.role: Accessible.ProgressBar
                Accessible.name: root.fill ? root.fill.progressLine : ""
            }
            Text {
                Layout.fillWidth: true
                text: root.fill ? root.fill.currentTitle : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13
                color: root.paint.secondary
            }
            Line { text: root.fill ? root.fill.countsLine : ""; font.pixelSize: 13 }
            Line { text: root.fill ? root.fill.keepListening : ""; color: root.paint.tertiary; font.pixelSize: 12 }
            GhostButton {
                objectName: "libraryFillStop"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 8
                expand: true
                label: root.fill ? root.fill.stopLabel : ""
                onTapped: root.fill.stop()
            }
        }

        ColumnLayout {
            objectName: "libraryFillSummary"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: root.view === "summary"
            spacing: 8
            Line { text: root.fill ? root.fill.summaryNotes : ""; color: root.paint.secondary }
            AccentButton {
                objectName: "libraryFillDone"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 8
                expand: true
                label: root.fill ? root.fill.doneLabel : ""
                onTapped: SheetStack.close(root.sheetId, true)
            }
        }
    }
}
