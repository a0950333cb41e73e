import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The quick sleep timer: a dial of up to 120 minutes, presets and a link to the full page.
// Its opener sets `nav`, or hands it as the property "nav" of the sheet's options.
SheetShell {
    id: root
    objectName: "sleepDialSheet"

    property QtObject nav: null
    readonly property QtObject navigation: nav ? nav : (sheetId > 0 ? (SheetStack.propertiesOf(sheetId).nav || null) : null)
    readonly property SleepTimerState timer: view.timer
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property var minutePresets: [15, 30, 45, 60, 90]
    readonly property var songPresets: [1, 2, 3, 5]

    heightFactor: 0.9

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        SleepView { id: view }

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("commonSleepTimer"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "sleepDialSubtitle"
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: root.timer !== null
            text: (KitTexts.revision, KitTexts.text(root.timer && root.timer.active ? "slPausesWhen" : "slDragOrPreset"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }

        Loader {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            active: root.timer !== null
            sourceComponent: SleepDial { timer: root.timer }
        }

        AccentButton {
            objectName: "sleepDialStart"
            Layout.topMargin: 18
            visible: root.timer !== null && !root.timer.active
            wide: true
            desktop: root.desktop
            label: (KitTexts.revision, KitTexts.text("slStartTimer"))
            onTapped: root.timer.startMinutes(root.timer.pickedMinutes)
        }
        GhostButton {
            objectName: "sleepDialCancel"
            Layout.topMargin: 18
            visible: root.timer !== null && root.timer.active
            expand: true
            desktop: root.desktop
            label: (KitTexts.revision, KitTexts.text("slCancelTimer"))
            onTapped: root.timer.cancel()
        }

        SectionLabel {
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            visible: root.timer !== null && !root.timer.active
            text: (KitTexts.revision, KitTexts.text("slStopAfter"))
        }
        PresetRow {
            objectName: "sleepMinutePresets"
            visible: root.timer !== null && !root.timer.active
            values: root.minutePresets
            filled: true
            labelOf: function(n) { return String(n) }
            unitOf: function(n) { return (KitTexts.revision, KitTexts.text("slMinUnit")) }
            onPicked: (n) => root.timer.startMinutes(n)
        }
        SectionLabel {
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            visible: root.timer !== null && !root.timer.active && !root.timer.stationCurrent
            text: (KitTexts.revision, KitTexts.text("slOrAfterTracks"))
        }
        PresetRow {
            objectName: "sleepSongPresets"
            visible: root.timer !== null && !root.timer.active && !root.timer.stationCurrent
            values: root.songPresets
            filled: false
            labelOf: function(n) { return root.timer ? root.timer.presetTracksLabel(n) : "" }
            unitOf: function(n) { return root.timer ? root.timer.trackUnit(n) : "" }
            onPicked: (n) => root.timer.startTracks(n)
        }

        ToolbarLink {
            id: moreLink
            objectName: "sleepMoreOptions"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            semanticLabel: moreText.text
            onTapped: {
                const nav = root.navigation
                SheetStack.dismiss(root.sheetId)
                if (nav) nav.openUtil("sleep")
            }
            Text {
                id: moreText
                leftPadding: 8
                rightPadding: 8
                text: (KitTexts.revision, KitTexts.text("cmnMoreOptions"))
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                font.weight: Font.DemiBold
                font.underline: moreLink.underlined
                color: PyloContext.accentText
            }
        }
        Item { Layout.preferredHeight: 12 }
    }

    // A row of preset tiles that wraps into fewer columns when a word would not fit.
    component PresetRow: Grid {
        id: row
        property var values: []
        property bool filled: true
        property var labelOf
        property var unitOf
        signal picked(int value)
        readonly property real widest: {
            let most = 0
            for (const n of values) {
                most = Math.max(most, PyloKit.widestWord(labelOf(n), Qt.font({ family: root.paint.headingFamily, pixelSize: 15, weight: Font.Bold })),
                                PyloKit.widestWord(unitOf(n), Qt.font({ pixelSize: 11 })))
            }
            return most
        }
        // The width comes from the sheet, never from the tiles it sizes.
        readonly property real rowWidth: root.width - 48
        Layout.preferredWidth: rowWidth
        columns: root.timer ? root.timer.presetColumns(values.length, rowWidth, widest, !filled) : values.length
        spacing: 8
        Repeater {
            model: row.values
            SleepTile {
                required property int modelData
                width: (row.rowWidth - (row.columns - 1) * row.spacing) / row.columns
                filled: row.filled
                label: row.labelOf(modelData)
                unit: row.unitOf(modelData)
                onTapped: row.picked(modelData)
            }
        }
    }
}
