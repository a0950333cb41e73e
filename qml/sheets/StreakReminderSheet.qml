import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The time of day of the daily streak reminder: an hour wheel and a minute wheel in steps of
// five; the button stores the chosen time. Closing the sheet any other way stores nothing.
SheetShell {
    id: root
    objectName: "streakReminderSheet"

    readonly property StreakReminderState reminder: view.reminder
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property real extent: StreakReminderState.wheelExtent(PyloKit.textScale)

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        StreakReminderView { id: view }

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("setReminderTime"))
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
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: (KitTexts.revision, KitTexts.text("setReminderSub"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }

        Item {
            id: wheels
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: StreakReminderState.wheelAreaHeight(PyloKit.textScale)
            visible: root.reminder !== null

            Rectangle {
                x: 32 - 24
                width: parent.width - 2 * (32 - 24)
                height: root.extent
                anchors.verticalCenter: parent.verticalCenter
                radius: PyloRadius.control
                color: root.paint.fill8
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0
                LayoutMirroring.enabled: false

                Wheel {
                    objectName: "reminderHourWheel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    labels: root.reminder ? root.reminder.hourLabels : []
                    chosen: root.reminder ? root.reminder.hour : 0
                    spokenName: (KitTexts.revision, KitTexts.text("setReminderTime"))
                    onRested: (index) => root.reminder.chooseHour(index)
                }
                Text {
                    Layout.preferredWidth: 10
                    horizontalAlignment: Text.AlignHCenter
                    text: ":"
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17 * PyloKit.textScale
                    color: root.paint.tertiary
                    Accessible.ignored: true
                }
                Wheel {
                    objectName: "reminderMinuteWheel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    labels: root.reminder ? root.reminder.minuteLabels : []
                    chosen: root.reminder ? root.reminder.minuteIndex : 0
                    spokenName: (KitTexts.revision, KitTexts.text("setReminderTime"))
                    onRested: (index) => root.reminder.chooseMinuteIndex(index)
                }
            }
        }

        AccentButton {
            objectName: "reminderSave"
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            visible: root.reminder !== null
            expand: true
            desktop: root.desktop
            label: root.reminder ? root.reminder.buttonLabel : ""
            onTapped: {
                root.reminder.confirm()
                SheetStack.close(root.sheetId, true)
            }
        }
    }

    // A wheel of labels: it opens on `chosen` and tells the item that comes to rest in the middle.
    component Wheel: Tumbler {
        id: wheel
        property var labels: []
        property int chosen: 0
        property string spokenName
        signal rested(int index)

        model: labels
        wrap: false
        visibleItemCount: Math.max(3, Math.floor(height / root.extent) | 1)
        Component.onCompleted: currentIndex = chosen
        onMovingChanged: if (!moving) rested(currentIndex)
        onCurrentIndexChanged: if (!moving) rested(currentIndex)
        Accessible.role: Accessible.SpinBox
        Accessible.name: spokenName
        Accessible.description: labels.length > currentIndex && currentIndex >= 0 ? labels[currentIndex] : ""
        Keys.onUpPressed: currentIndex = Math.max(0, currentIndex - 1)
        Keys.onDownPressed: currentIndex = Math.min(count - 1, currentIndex + 1)
        activeFocusOnTab: true
        background: null

        delegate: Component {
            Text {
                required property var modelData
                required property int index
                readonly property bool picked: index === wheel.chosen
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: root.paint.headingFamily
                font.pixelSize: (picked ? 17 : 15) * PyloKit.textScale
                font.weight: picked ? Font.Bold : Font.Medium
                color: picked ? PyloContext.accentText : root.paint.secondary
                opacity: 1 - Math.min(0.6, Math.abs(Tumbler.displacement) * 0.3)
                scale: 1 - Math.min(0.2, Math.abs(Tumbler.displacement) * 0.08)
            }
        }
    }
}
