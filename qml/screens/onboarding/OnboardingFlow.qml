import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The first run: the welcome, then the music step where a music folder is chosen and the
// first scan is followed; "Open Pylo" or "Skip setup" lead to the home screen.
Rectangle {
    id: root
    objectName: "onboardingFlow"

    readonly property OnboardingState flow: view.flow
    readonly property var paint: PyloThemeScope.colours
    readonly property int step: flow ? flow.step : 0

    color: paint.bg
    focus: true
    Accessible.role: Accessible.Pane

    OnboardingView { id: view }

    Keys.onEscapePressed: function(event) { event.accepted = root.flow ? root.flow.systemBack() : false }

    // The top bar: the back button where there is a step to go back to.
    Item {
        id: topBar
        x: 32
        width: parent.width - 64
        height: 56
        PyloBackButton {
            objectName: "onboardingBack"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.flow !== null && root.flow.backShown
            onTapped: if (root.flow) root.flow.systemBack()
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: dots.top; leftMargin: 32; rightMargin: 32; bottomMargin: 16 }

        OnboardingWelcome {
            anchors.fill: parent
            flow: root.flow
            opacity: root.step === 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: PyloMotion.base; easing.type: Easing.OutCubic } }
        }

        OnboardingMusic {
            anchors.fill: parent
            flow: root.flow
            opacity: root.step === 1 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: PyloMotion.base; easing.type: Easing.OutCubic } }
        }
    }

    // One bar per step: the current one wide, earlier ones dimmed accent, later ones plain.
    Row {
        id: dots
        objectName: "onboardingDots"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bottomBlock.top; bottomMargin: 16 }
        spacing: 6
        Accessible.ignored: true
        Repeater {
            model: root.flow ? root.flow.stepCount : 2
            Rectangle {
                height: 7
                radius: 3.5
                width: index === root.step ? 22 : 7
                color: index === root.step ? PyloContext.accent
                       : index < root.step ? Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.45)
                       : root.paint.fill14
                Behavior on width { NumberAnimation { duration: PyloMotion.fast } }
                Behavior on color { ColorAnimation { duration: PyloMotion.fast } }
            }
        }
    }

    Column {
        id: bottomBlock
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        spacing: 6

        AccentButton {
            objectName: "onboardingAction"
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.flow ? (KitTexts.revision, root.flow.ctaLabel) : ""
            enabled: root.flow !== null && root.flow.ctaEnabled
            onTapped: if (root.flow) root.flow.act()
        }

        Pressable {
            objectName: "onboardingSkip"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.flow !== null && root.flow.skipShown
            width: skipText.implicitWidth + 24
            height: 44
            pressedScale: 0.98
            semanticLabel: skipText.text
            onTapped: if (root.flow) root.flow.skipSetup()
            Text {
                id: skipText
                anchors.centerIn: parent
                text: (KitTexts.revision, KitTexts.text("obSkipSetup"))
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                font.weight: Font.Medium
                color: root.paint.secondary
            }
        }
    }

    // The privacy policy and terms over the whole flow; its back button closes it.
    Loader {
        objectName: "onboardingLegalPage"
        anchors.fill: parent
        active: root.flow !== null && root.flow.legalShown
        sourceComponent: Rectangle {
            color: root.paint.bg
            LegalScreen {
                anchors.fill: parent
                nav: QtObject { function pop() { if (root.flow) root.flow.closeLegal() } }
            }
        }
    }
}
