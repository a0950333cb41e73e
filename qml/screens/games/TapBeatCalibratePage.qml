import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The timing calibration: the click track plays and the taps on it become this device's
// offset. Space or Enter taps as the target does.
FocusScope {
    id: root
    objectName: "tapBeatCalibratePage"

    required property TapBeatState game
    signal done()

    readonly property var paint: PyloThemeScope.colours

    focus: true
    Component.onCompleted: forceActiveFocus()
    Component.onDestruction: game.leaveCalibration()

    Connections {
        target: root.game
        function onFailure(text, detail) { KitDialogs.showPyloFailure(text, {"error": {"type": "PlayerError", "text": detail}}) }
    }

    Keys.onPressed: event => {
        const tapKey = event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        if (!tapKey) return
        event.accepted = true
        if (!event.isAutoRepeat) game.calibrationTap()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            PyloBackButton {
                onTapped: root.done()
            }
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("tbCalibrate"))
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            wrapMode: Text.Wrap
            text: (KitTexts.revision, KitTexts.text("tbCalibrateAbout"))
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: root.paint.text
        }
        Text {
            Layout.leftMargin: 24
            text: root.game.timingLine
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.paint.secondary
        }
        BeatTarget {
            Layout.alignment: Qt.AlignHCenter
            size: Math.max(0, Math.min(240, root.width - 48))
            label: (KitTexts.revision, KitTexts.text("tbTapWithClicks"))
            enabledTap: root.game.calibrationRunning
            phase: root.game.clickPhase
            onTapped: root.game.calibrationTap()
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.game.calibrationStatus
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: root.game.step === TapBeatState.Failed ? root.paint.dangerText : root.paint.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AccentButton {
            visible: !root.game.calibrationRunning
            Layout.alignment: Qt.AlignHCenter
            label: root.game.startLabel
            onTapped: root.game.startCalibration()
        }
        GhostButton {
            visible: root.game.canResetTiming
            Layout.alignment: Qt.AlignHCenter
            label: (KitTexts.revision, KitTexts.text("tbCalibrationReset"))
            onTapped: root.game.resetCalibration()
        }
        GhostButton {
            Layout.alignment: Qt.AlignHCenter
            label: (KitTexts.revision, KitTexts.text("commonDone"))
            onTapped: root.done()
        }
        Item { Layout.fillHeight: true }
    }
}
