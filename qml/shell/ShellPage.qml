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

    // The page's own ground: the page colour, and over it the window's backdrop lined up with
    // the one behind the whole window, so the pages below this one stay hidden.
    Rectangle {
        anchors.fill: parent
        color: PyloColors.bg
        clip: true
        BackdropLayer {
            readonly property point offset: { root.x; root.y; root.width; root.height; return root.mapToItem(null, 0, 0) }
            x: -offset.x
            y: -offset.y
            width: root.Window.width
            height: root.Window.height
        }
    }

    Loader {
        id: page
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.shell ? root.shell.pageWidth(root.screen, root.width) : root.width
    }
}
