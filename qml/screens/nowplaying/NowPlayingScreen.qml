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

    // Behind everything the glows of the cover, in its own colours once they are known and in
    // the song's gradient until then.
    CoverTint {
        id: coverTint
        coverPath: root.now && root.now.art.coverPath ? root.now.art.coverPath : ""
        fallbackTint: root.now && root.now.art.gradientStart ? root.now.art.gradientStart : PyloContext.accent
        fallbackShade: root.now && root.now.art.gradientEnd ? root.now.art.gradientEnd : PyloThemeScope.colours.surface
    }
    ArtGlows {
        objectName: "npGlows"
        anchors.fill: parent
        visible: root.now !== null && root.now.hasTrack
        on: root.now !== null && root.now.artTint && !PyloThemeScope.colours.highContrast && NowPlayingLook.coverGlows
        tint: PyloThemeScope.colours.ops.tintSurface(coverTint.tint)
        shade: PyloThemeScope.colours.ops.tintSurface(coverTint.shade)
        Behavior on tint { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
        Behavior on shade { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
        Accessible.ignored: true
    }

    EmptyState {
        objectName: "npEmpty"
        anchors.fill: parent
        visible: root.now !== null && !root.now.hasTrack
        icon: "♪"
        title: KitTexts.revision, KitTexts.text("npNothingPlaying")
        actionLabel: KitTexts.revision, KitTexts.text("plBrowseLibrary")
        // An empty tab name keeps the library on the tab it showed last.
        action: () => { if (root.nav) root.nav.goLibrary("") }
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

    // The parts as every arrangement places them, and what they measure at their width. All but
    // the cover show late while the page grows from a cover, which flies to its place meanwhile.
    component Header: NowPlayingReveal {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight
        NowPlayingHeader { id: header; objectName: "npHeader"; width: parent.width; nav: root.nav; now: root.now; desktop: root.desktop }
    }
    component Title: NowPlayingReveal {
        Layout.fillWidth: true
        implicitHeight: title.implicitHeight
        NowPlayingTitle { id: title; width: parent.width; nav: root.nav; now: root.now }
    }
    // The seek section, the transport controls and the action row, one after the other.
    component ControlsGroup: NowPlayingReveal {
        id: group
        property bool spread: true
        property bool compactActions: false
        readonly property real seekHeight: seek.implicitHeight
        readonly property real actionsHeight: actions.implicitHeight
        Layout.fillWidth: true
        implicitHeight: stack.implicitHeight
        ColumnLayout {
            id: stack
            width: parent.width
            spacing: 0
            NowPlayingSeek { id: seek; objectName: "npSeek"; Layout.fillWidth: true; now: root.now }
            NowPlayingControls { objectName: "npControls"; Layout.fillWidth: true; now: root.now; spread: group.spread }
            NowPlayingActionRow {
                id: actions
                objectName: "npActions"
                Layout.fillWidth: true
                nav: root.nav
                now: root.now
                paneFits: root.paneFits
                compact: group.compactActions
            }
        }
    }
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
                chrome: h.implicitHeight + t.implicitHeight + g.seekHeight + 88 + g.actionsHeight + 10
                chromeCompact: chrome - g.actionsHeight + 52
            }
            spacing: 0
            Header { id: h }
            Item { Layout.fillHeight: true }
            Cover {}
            Title { id: t }
            Item { Layout.fillHeight: true }
            ControlsGroup { id: g; compactActions: layout.compactActions }
            Item { Layout.preferredHeight: 10 }
        }
    }

    Component {
        id: scrollingColumn
        Flickable {
            id: scroller
            readonly property Measures measures: Measures {
                header: h.implicitHeight
                chrome: h.implicitHeight + t.implicitHeight + g.seekHeight + 88 + g.actionsHeight + 10
                chromeCompact: chrome - g.actionsHeight + 52
            }
            contentHeight: stack.implicitHeight + 10
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // A pull down at the top goes on as the drag that closes the page.
            NowPlayingListPull { list: scroller }
            ColumnLayout {
                id: stack
                width: scroller.width
                spacing: 0
                Header { id: h }
                Item { Layout.preferredHeight: 16 }
                Cover {}
                Title { id: t }
                Item { Layout.preferredHeight: 8 }
                ControlsGroup { id: g }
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
                id: sideScroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                NowPlayingListPull { list: sideScroll }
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
                        ControlsGroup { spread: false }
                    }
                }
            }
        }
    }
}
