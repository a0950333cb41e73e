import QtQuick
import Pylo
import Pylo.Ui

// The root of the screens, in the interface language of the settings; the scope gives the C++
// items below it the service container. The home screen (the root shell once onboarding is
// done, else the onboarding flow, as `app.home` says) is shown on the page, and the sheets and
// the toast are drawn over all of it.
AppScope {
    id: root
    objectName: "rootScreen"

    Binding {
        target: Qt
        property: "uiLanguage"
        value: root.app.locale
    }

    readonly property bool rightToLeft: Qt.locale(root.app.locale).textDirection === Qt.RightToLeft

    Binding {
        target: PyloKit
        property: "rightToLeft"
        value: root.rightToLeft
    }

    Rectangle {
        objectName: "homePage"
        anchors.fill: parent
        color: PyloColors.bg
        LayoutMirroring.enabled: root.rightToLeft
        LayoutMirroring.childrenInherit: true

        BackdropLayer {
            anchors.fill: parent
        }

        Loader {
            anchors.fill: parent
            active: root.app.rootShellHome
            sourceComponent: RootShell {}
        }

        Loader {
            anchors.fill: parent
            active: !root.app.rootShellHome
            sourceComponent: OnboardingFlow {}
        }
    }

    SheetHost {
        anchors.fill: parent
    }

    ToastHost {
        anchors.fill: parent
    }
}
