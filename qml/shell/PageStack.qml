import QtQuick
import Pylo
import Pylo.Ui

// One tab's page stack: a page per navigation entry of the tab, the top one on top. Pages that
// stay are never rebuilt; a page that leaves plays its exit before it goes. The now-playing
// page opens over the page beneath it, which stays painted.
Item {
    id: root

    property QtObject shell
    property string tabName: "home"
    property bool animate: true
    property bool current: true

    ShellNavigator {
        id: stackModel
        nav: root.shell ? root.shell.nav : null
        tab: root.tabName
        animate: root.animate
        queueHasEntries: root.shell ? root.shell.queueHasEntries : false
    }

    Repeater {
        model: stackModel

        delegate: Item {
            id: slot

            required property QtObject entry
            required property int entryId
            required property string screen
            required property bool leaving
            required property bool animated
            required property bool isNow
            required property int index

            readonly property bool isTop: index === stackModel.topIndex

            anchors.fill: parent
            z: index
            visible: leaving || index >= stackModel.topIndex - 1
            enabled: isTop
            Accessible.ignored: !isTop

            Loader {
                anchors.fill: parent
                sourceComponent: slot.isNow ? nowPage : ordinaryPage
            }

            Component {
                id: ordinaryPage

                ShellPage {
                    shell: root.shell
                    navigator: stackModel
                    entry: slot.entry
                    screen: slot.screen
                    tabName: root.tabName
                    leaving: slot.leaving
                    animated: slot.animated
                }
            }

            Component {
                id: nowPage

                NowPlayingPage {
                    shell: root.shell
                    navigator: stackModel
                    entry: slot.entry
                    leaving: slot.leaving
                    isTop: slot.isTop && root.current
                    inCurrentTab: root.current
                }
            }
        }
    }
}
