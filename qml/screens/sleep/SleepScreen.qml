import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry. The timer
// that runs, with its cancel button, and the options that start one after some minutes or
// some songs. While a station plays the song options give way to a line saying why.
Rectangle {
    id: root
    objectName: "sleepScreen"

    property QtObject nav
    property QtObject entry

    readonly property SleepTimerState timer: view.timer
    readonly property var paint: PyloThemeScope.colours
    readonly property var minuteOptions: [15, 30, 45, 60, 90]
    readonly property var songOptions: [1, 2, 3, 5]
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : false
    // A desktop page lays the options out in one row of as many tiles as fit at 110 px (five at
    // most, so both grids share their columns); a narrow one keeps two columns.
    readonly property int optionColumns: desktop ? Math.max(2, Math.min(minuteOptions.length,
                                                                        Math.floor((column.width + 12) / 122))) : 2

    color: PageBackdrop.shown ? "transparent" : paint.bg

    SleepView { id: view }

    PyloHeader {
        id: header
        objectName: "sleepHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "sleepBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("commonSleepTimer"))
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 0
            visible: root.timer !== null

            ActiveCard {
                objectName: "sleepMinuteCard"
                visible: root.timer !== null && root.timer.minuteTimer
                label: (KitTexts.revision, KitTexts.text("slMusicPausesIn"))
                value: root.timer ? root.timer.timeLeftText : ""
                gap: 6
                valueSize: 40
                valueSpacing: -1.0
                buttonLabel: (KitTexts.revision, KitTexts.text("slCancelTimer"))
            }
            ActiveCard {
                objectName: "sleepTrackCard"
                visible: root.timer !== null && root.timer.trackTimer
                label: (KitTexts.revision, KitTexts.text("slTimerSet"))
                value: root.timer ? root.timer.trackCardText : ""
                gap: 8
                valueSize: 20
                valueSpacing: 0
                buttonLabel: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
            }

            SectionLabel {
                Layout.topMargin: 4
                Layout.bottomMargin: 12
                text: (KitTexts.revision, KitTexts.text("slStopAfter"))
            }
            OptionGrid {
                objectName: "sleepMinuteOptions"
                values: root.minuteOptions
                filled: true
                labelOf: function(n) { return root.timer ? root.timer.minutesLabel(n) : "" }
                onPicked: (n) => root.timer.startMinutes(n)
            }
            Stepper {
                objectName: "sleepMinuteStepper"
                valueText: root.timer ? root.timer.customMinutesText : ""
                widestText: root.timer ? root.timer.minutesLabel(600) : ""
                onLess: root.timer.lessMinutes()
                onMore: root.timer.moreMinutes()
                onStart: root.timer.startMinutes(root.timer.customMinutes)
            }

            SectionLabel {
                Layout.topMargin: 24
                Layout.bottomMargin: 12
                text: (KitTexts.revision, KitTexts.text("slOrAfterTracks"))
            }
            Text {
                objectName: "sleepStationNote"
                Layout.fillWidth: true
                visible: root.timer !== null && root.timer.stationCurrent
                text: root.timer ? root.timer.stationRefusal : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
            }
            OptionGrid {
                objectName: "sleepSongOptions"
                visible: root.timer !== null && !root.timer.stationCurrent
                values: root.songOptions
                filled: false
                labelOf: function(n) { return root.timer ? root.timer.tracksLabel(n) : "" }
                onPicked: (n) => root.timer.startTracks(n)
            }
            Stepper {
                objectName: "sleepSongStepper"
                visible: root.timer !== null && !root.timer.stationCurrent
                valueText: root.timer ? root.timer.customSongsText : ""
                widestText: root.timer ? root.timer.tracksLabel(500) : ""
                onLess: root.timer.lessSongs()
                onMore: root.timer.moreSongs()
                onStart: root.timer.startTracks(root.timer.customSongs)
            }
        }
    }

    // The running timer: what it waits for, and the button that cancels it.
    component ActiveCard: Rectangle {
        id: card
        property string label
        property string value
        property real gap: 6
        property real valueSize: 40
        property real valueSpacing: 0
        property string buttonLabel
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        implicitHeight: cardColumn.implicitHeight + 48
        radius: PyloRadius.card
        color: root.paint.surface
        ColumnLayout {
            id: cardColumn
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 0
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: card.label
                textFormat: Text.PlainText
                font: PyloType.eyebrow
                color: root.paint.tertiary
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: card.gap
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.value
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: card.valueSize * PyloKit.textScale
                font.weight: Font.Bold
                font.letterSpacing: card.valueSpacing
                color: PyloContext.accentText
            }
            GhostButton {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                label: card.buttonLabel
                onTapped: root.timer.cancel()
            }
        }
    }

    // The options in columns; every row as tall as its tallest tile, at least w / 2.8 (and 56 px
    // on a desktop page, where the tiles are narrow).
    component OptionGrid: Grid {
        id: grid
        property var values: []
        property bool filled: true
        property var labelOf
        signal picked(int value)
        readonly property real cell: Math.max(0, (width - 12 * (columns - 1)) / columns)
        Layout.fillWidth: true
        // The width comes from the column, never from the tiles it sizes.
        Layout.preferredWidth: 0
        columns: root.optionColumns
        spacing: 12
        Repeater {
            id: tiles
            model: grid.values
            SleepTile {
                required property int modelData
                width: grid.cell
                height: Math.max(grid.cell / 2.8, implicitHeight, root.desktop ? 56 : 0)
                filled: grid.filled
                fillColour: root.paint.fill6
                tileRadius: PyloRadius.tile
                borderWidth: 1.5
                labelWeight: Font.DemiBold
                label: grid.labelOf(modelData)
                onTapped: grid.picked(modelData)
            }
        }
    }

    // A custom value between a minus and a plus circle, and the button that starts it; the
    // button moves below when the widest value would not fit beside it.
    component Stepper: Rectangle {
        id: stepper
        property string valueText
        property string widestText
        signal less()
        signal more()
        signal start()
        readonly property real circle: Math.max(36, 20 * PyloKit.textScale + 16)
        readonly property real setWidth: setButton.implicitWidth
        readonly property bool stacked: PyloKit.textScale >= 1.6
            || PyloKit.widestWord(widestText, Qt.font({ family: root.paint.headingFamily, pixelSize: 15, weight: Font.DemiBold }))
               > width - 24 - 2 * circle - 20 - 10 - setWidth
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: stepperLayout.implicitHeight + 16
        radius: PyloRadius.tile
        color: root.paint.fill6
        GridLayout {
            id: stepperLayout
            x: 12
            y: 8
            width: parent.width - 24
            columns: stepper.stacked ? 1 : 2
            columnSpacing: 10
            rowSpacing: 8
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                StepCircle {
                    glyphText: "\u2212"
                    label: (KitTexts.revision, KitTexts.text("a11yLessTime"))
                    side: stepper.circle
                    onTapped: stepper.less()
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: stepper.valueText
                    textFormat: Text.PlainText
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                StepCircle {
                    glyphText: "+"
                    label: (KitTexts.revision, KitTexts.text("a11yMoreTime"))
                    side: stepper.circle
                    onTapped: stepper.more()
                }
            }
            AccentButton {
                id: setButton
                Layout.alignment: stepper.stacked ? Qt.AlignHCenter : Qt.AlignVCenter
                padLeft: 16
                padRight: 16
                padTop: 8
                padBottom: 8
                label: (KitTexts.revision, KitTexts.text("commonSet"))
                onTapped: stepper.start()
            }
        }
    }

    component StepCircle: Pressable {
        id: circle
        property string glyphText
        property string label
        property real side: 36
        implicitWidth: side
        implicitHeight: side
        pressedScale: 0.88
        radius: side / 2
        fill: root.paint.fill10
        fillWhilePressed: true
        semanticLabel: label
        semanticButton: true
        Rectangle {
            width: circle.side
            height: circle.side
            radius: circle.side / 2
            color: root.paint.fill8
            Text {
                anchors.centerIn: parent
                text: circle.glyphText
                font.family: root.paint.headingFamily
                font.pixelSize: 20
                lineHeight: 1.0
                color: root.paint.text
                Accessible.ignored: true
            }
        }
    }
}
