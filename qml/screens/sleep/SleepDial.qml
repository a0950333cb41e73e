import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The round dial of up to 120 minutes: turned by pressing or dragging anywhere in its box
// while no timer runs; the arrow keys step it a minute at a time.
Item {
    id: root
    objectName: "sleepDial"

    required property SleepTimerState timer
    readonly property var paint: PyloThemeScope.colours

    implicitWidth: 216
    implicitHeight: 216
    activeFocusOnTab: timer.dialInteractive

    Accessible.role: Accessible.Dial
    Accessible.name: timer.dialCaption
    Accessible.description: timer.dialCentre
    Accessible.focusable: timer.dialInteractive
    Keys.onUpPressed: timer.stepDial(1)
    Keys.onRightPressed: timer.stepDial(1)
    Keys.onDownPressed: timer.stepDial(-1)
    Keys.onLeftPressed: timer.stepDial(-1)
    Accessible.onIncreaseAction: timer.stepDial(1)
    Accessible.onDecreaseAction: timer.stepDial(-1)

    SleepDialPainter {
        anchors.fill: parent
        fraction: root.timer.dialFraction
        knob: root.timer.dialKnob
        accent: PyloContext.accent
        ring: root.paint.fill8
        tick: root.paint.fill14
        ink: root.paint.text
    }

    Item {
        anchors.centerIn: parent
        width: 150
        height: 150
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 2
            scale: Math.min(1, 150 / Math.max(1, implicitWidth), 150 / Math.max(1, implicitHeight))
            Text {
                objectName: "sleepDialCentre"
                Layout.alignment: Qt.AlignHCenter
                text: root.timer.dialCentre
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: 32
                font.weight: Font.Bold
                font.letterSpacing: -0.5
                color: root.paint.text
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 110
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.timer.dialCaption
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 1.0
                color: root.paint.secondary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 110
                visible: root.timer.dialInteractive
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: (KitTexts.revision, KitTexts.text("slMax120"))
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.letterSpacing: 1.0
                color: root.paint.tertiary
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.timer.dialInteractive
        preventStealing: true
        onPressed: (mouse) => { root.forceActiveFocus(); root.timer.turnTo(mouse.x, mouse.y, width) }
        onPositionChanged: (mouse) => root.timer.turnTo(mouse.x, mouse.y, width)
    }
}
