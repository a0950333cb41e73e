import QtQuick
import Pylo
import Pylo.Ui

// One layer per tab: the tab that is left fades out over the first 40 % of the switch, the
// new one fades in over the last 55 %. Every visited tab keeps its pages alive; only the
// current layer takes input and is seen by screen readers.
Item {
    id: root

    property QtObject shell

    ShellTabs {
        id: tabs
        nav: root.shell ? root.shell.nav : null
        onFadeStarted: fade.restart()
    }

    NumberAnimation {
        id: fade
        target: tabs
        property: "fade"
        from: 0
        to: 1
        duration: PyloMotion.base
        onFinished: tabs.fadeDone()
    }

    Repeater {
        model: tabs

        delegate: PageStack {
            required property string tab
            required property bool visited
            required property bool active
            required property bool shown
            required property bool animates
            required property real layerOpacity

            objectName: "tabStack_" + tab
            anchors.fill: parent
            visible: visited && shown
            enabled: active
            opacity: layerOpacity
            focus: active
            Accessible.ignored: !active
            shell: root.shell
            tabName: tab
            animate: animates
            current: active
        }
    }
}
