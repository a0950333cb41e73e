import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The page of the song now playing: header, cover, title, seek section, controls and actions,
// arranged by the room it gets (side by side on a wide desktop body, else a column that fits
// or scrolls), with the queue pane beside it on a wide desktop window.
Rectangle {
    id: root
    objectName: "nowPlayingScreen"

    property QtObject nav
    property QtObject entry

    readonly property NowPlayingModel now: link.model
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property bool desktop: Breakpoints.desktopFor(windowWidth)
    readonly property bool paneFits: desktop && Breakpoints.classFor(windowWidth) === 2
    readonly property bool paneShown: now !== null && now.hasTrack && paneFits && now.nowPane !== ""

    color: PyloThemeScope.colours.playerPage

    NowPlaying {
        id: link
    }

    EmptyState {
        objectName: "npEmpty"
        anchors.fill: parent
        visible: root.now !== null && !root.now.hasTrack
        icon: "♪"
        title: KitTexts.revision, KitTexts.text("npNothingPlaying")
        actionLabel: KitTexts.revision, KitTexts.text("plBrowseLibrary")
        action: () => { if (root.nav) root.nav.goLibrary() }
    }

    Item {
        id: body
        objectName: "npBody"
        visible: root.now !== null && root.now.hasTrack
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: pane.visible ? pane.left : parent.right
        clip: true

        NowPlayingLayout {
            id: layout
            bodyWidth: body.width
            bodyHeight: body.height
            desktop: root.desktop
        }

        Loader {
            id: arranged
            anchors.fill: parent
            active: body.visible && layout.settled
            sourceComponent: layout.arrangement === NowPlayingLayout.SideBySide ? sideBySide
                           : layout.arrangement === NowPlayingLayout.FittingColumn ? fittingColumn
                           : scrollingColumn
        }
    }

    NowPlayingSidePane {
        id: pane
        objectName: "npSidePane"
        visible: root.paneShown
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        nav: root.nav
        now: root.now
    }

    // The parts as every arrangement places them, and what they measure at their width.
    component Header: NowPlayingHeader { objectName: "npHeader"; Layout.fillWidth: true; nav: root.nav; now: root.now; desktop: root.desktop }
    component Title: NowPlayingTitle { Layout.fillWidth: true; nav: root.nav; now: root.now }
    component Seek: NowPlayingSeek { objectName: "npSeek"; Layout.fillWidth: true; now: root.now }
    component Controls: NowPlayingControls { objectName: "npControls"; Layout.fillWidth: true; now: root.now }
    component Actions: NowPlayingActionRow { objectName: "npActions"; Layout.fillWidth: true; nav: root.nav; now: root.now; paneFits: root.paneFits }
    // An arrangement hands its measures to the choice after it was laid out, so that the
    // choice never feeds back into the arrangement being made.
    component Measures: QtObject {
        property real header
        property real chrome
        property real chromeCompact
        readonly property Binding headerOut: Binding { target: layout; property: "header"; value: header; delayed: true; restoreMode: Binding.RestoreNone }
        readonly property Binding chromeOut: Binding { target: layout; property: "chrome"; value: chrome; delayed: true; restoreMode: Binding.RestoreNone }
        readonly property Binding compactOut: Binding {
            target: layout
            property: "chromeCompact"
            value: chromeCompact
            delayed: true
            restoreMode: Binding.RestoreNone
        }
    }
    component Cover: NowPlayingCover {
        Layout.fillWidth: true
        Layout.preferredHeight: layout.cover
        now: root.now
        size: layout.cover
        span: body.width
    }

    Component {
        id: fittingColumn
        ColumnLayout {
            readonly property Measures measures: Measures {
                header: h.implicitHeight
                chrome: h.implicitHeight + t.implicitHeight + s.implicitHeight + 88 + a.implicitHeight + 10
                chromeCompact: chrome - a.implicitHeight + 52
            }
            spacing: 0
            Header { id: h }
            Item { Layout.fillHeight: true }
            Cover {}
            Title { id: t }
            Item { Layout.fillHeight: true }
            Seek { id: s }
            Controls {}
            Actions { id: a; compact: layout.compactActions }
            Item { Layout.preferredHeight: 10 }
        }
    }

    Component {
        id: scrollingColumn
        Flickable {
            id: scroller
            readonly property Measures measures: Measures {
                header: h.implicitHeight
                chrome: h.implicitHeight + t.implicitHeight + s.implicitHeight + 88 + a.implicitHeight + 10
                chromeCompact: chrome - a.implicitHeight + 52
            }
            contentHeight: stack.implicitHeight + 10
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            ColumnLayout {
                id: stack
                width: scroller.width
                spacing: 0
                Header { id: h }
                Item { Layout.preferredHeight: 16 }
                Cover {}
                Title { id: t }
                Item { Layout.preferredHeight: 8 }
                Seek { id: s }
                Controls {}
                Actions { id: a }
            }
        }
    }

    Component {
        id: sideBySide
        ColumnLayout {
            readonly property Measures measures: Measures { header: h.implicitHeight }
            spacing: 0
            Header { id: h }
            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: Math.max(height, sideRow.implicitHeight + 48)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                RowLayout {
                    id: sideRow
                    anchors.centerIn: parent
                    spacing: 48
                    Cover {
                        Layout.fillWidth: false
                        Layout.preferredWidth: layout.cover
                    }
                    ColumnLayout {
                        Layout.preferredWidth: layout.column
                        spacing: 0
                        Title {}
                        Seek {}
                        Controls { spread: false }
                        Actions {}
                    }
                }
            }
        }
    }
}
