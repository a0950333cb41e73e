import QtQuick
import Pylo
import Pylo.Ui

// One tab's page stack: a page per navigation entry of the tab, the top one on top. Pages that
// stay are never rebuilt; a page that leaves plays its exit before it goes. The page beneath the
// top one is painted only while the top one is not yet wholly over it (an ordinary page still
// rising in, or the now-playing page, which opens over it); otherwise it is hidden, so it is
// neither drawn nor reached by screen readers.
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

    // The slot of the top entry, once its delegate is made.
    readonly property Item topSlot: (slots.count, stackModel.topIndex, slots.itemAt(stackModel.topIndex))

    Repeater {
        id: slots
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
            // An ordinary page wholly risen in hides what is beneath it.
            readonly property bool covers: !isNow && !leaving && page.item !== null && page.item.shown >= 1

            anchors.fill: parent
            z: index
            visible: leaving || isTop
                     || (index === stackModel.topIndex - 1 && !(root.topSlot !== null && root.topSlot.covers))
            enabled: isTop
            Accessible.ignored: !isTop

            Loader {
                id: page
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
