import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The More tab's root page: the songs here, then one row per place of the app with its live
// status line, then feedback, the legal texts and the about page.
Rectangle {
    id: root
    objectName: "moreScreen"

    property QtObject nav
    property QtObject entry
    property string title

    readonly property MoreScreenState more: view.more
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: more ? more.title : ""

    MoreView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    Flickable {
        id: scroller
        objectName: "moreScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + chrome.clearPlayer
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 0

            PyloHeader {
                id: header
                objectName: "moreHeader"
                Layout.fillWidth: true
                title: ScreenTitle {
                    text: root.more ? root.more.title : ""
                    font: PyloType.display
                }
            }
            Text {
                objectName: "moreSongLine"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 3
                Layout.bottomMargin: 12
                text: root.more ? root.more.songLine : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Repeater {
                model: root.more ? root.more.rows : []
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    PyloDivider {
                        visible: modelData.dividerBefore
                        Layout.fillWidth: true
                        indent: 24
                        vertical: 8
                    }
                    MoreRow {
                        Layout.fillWidth: true
                        row: modelData
                        onChosen: (id) => root.more.activate(id)
                    }
                }
            }
        }
    }

    ScrollToTop {
        nav: root.nav
        entry: root.entry
        flickable: scroller
    }
}
