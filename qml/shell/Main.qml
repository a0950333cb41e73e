import QtQuick
import Pylo.Ui

// The root of the screens: the service container for everything below, in the interface
// language of the settings. The home screen (the root shell once onboarding is done, else the
// onboarding flow, as `app.home` says) is shown on the page.
AppScope {
    id: root
    objectName: "rootScreen"

    required property PyloApp app

    services: app.services

    Binding {
        target: Qt
        property: "uiLanguage"
        value: root.app.locale
    }

    Rectangle {
        objectName: "homePage"
        anchors.fill: parent
        color: PyloColors.bg
    }
}
