import QtQuick
import Pylo
import Pylo.Ui

// An ordinary page of a tab's stack: it rises from 3.5 % of its height below and fades in, and
// leaves the same way backwards; a page shown without animation is there at once. The page of
// its screen is loaded with the navigation state and its own entry.
Item {
    id: root

    property QtObject shell
    property QtObject navigator
    property QtObject entry
    property string screen
    property string tabName
    property bool leaving: false
    property bool animated: false
    property real shown: animated ? 0 : 1

    readonly property bool plain: root.shell !== null && root.shell.showsPlainPage(root.screen)
    readonly property string title: root.shell && root.entry && root.shell.languageRevision >= 0
                                    ? root.shell.plainTitle(root.entry, root.tabName) : ""

    opacity: shown
    transform: Translate { y: (1 - root.shown) * root.height * route.rise }
    Accessible.role: Accessible.Pane
    Accessible.name: title

    PyloPageRoute {
        id: route
    }

    NumberAnimation {
        id: enter
        target: root
        property: "shown"
        to: 1
        duration: route.transitionDuration
        easing.type: Easing.Bezier
        easing.bezierCurve: route.curve
    }

    SequentialAnimation {
        id: exit
        NumberAnimation {
            target: root
            property: "shown"
            to: 0
            duration: route.reverseTransitionDuration
            easing.type: Easing.Bezier
            easing.bezierCurve: route.reverseCurve
        }
        ScriptAction {
            script: root.navigator.released(root.entry.id)
        }
    }

    onLeavingChanged: if (leaving) { enter.stop(); exit.start() }
    Component.onCompleted: {
        if (animated)
            enter.start()
        page.setSource(root.shell.pageSource(root.screen), { nav: root.shell.nav, entry: root.entry })
    }

    Binding {
        target: page.item
        property: "title"
        value: root.title
        when: page.item !== null && root.plain
    }

    Rectangle {
        anchors.fill: parent
        color: PageBackdrop.shown ? "transparent" : PyloColors.bg
    }

    Loader {
        id: page
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.shell ? root.shell.pageWidth(root.screen, root.width) : root.width
    }
}
