import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One smart playlist: its name and one line that sums it up, Play and Shuffle, and the songs
// its rules find in the library now.
Rectangle {
    id: root
    objectName: "smartPlaylistScreen"

    property QtObject nav
    property QtObject entry
    // The space kept clear of the mini player.
    readonly property real bottomSpace: chrome.clearPlayer

    readonly property SmartPlaylistScreenState smart: view.state
    readonly property bool found: smart !== null && smart.found
    readonly property var paint: PyloThemeScope.colours

    function openRules() {
        if (root.found) SheetStack.showPyloSheet(rulesSheet, null, { heightFactor: 0.9 })
    }

    color: PageBackdrop.shown ? "transparent" : paint.bg

    SmartPlaylistView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.Window.window ? Breakpoints.desktopFor(root.Window.window.width) : true
        textScale: PyloKit.textScale
    }
    Binding {
        target: root.smart
        when: root.smart !== null
        property: "playlistId"
        value: root.entry && root.entry.smartPlaylistId !== undefined ? root.entry.smartPlaylistId : 0
    }

    Component {
        id: rulesSheet
        SmartRulesSheet { playlistId: root.smart ? root.smart.playlistId : 0 }
    }

    PyloHeader {
        id: header
        objectName: "smartHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "smartBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ColumnLayout {
            readonly property real leastWidth: 120
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                BundledSvgView {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    asset: "glyphs/sparkle.svg"
                    tint: PyloContext.accentGlyph
                }
                ScreenTitle {
                    objectName: "smartTitle"
                    Layout.fillWidth: true
                    text: root.smart ? root.smart.name : ""
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            Text {
                objectName: "smartLine"
                Layout.fillWidth: true
                visible: root.found
                text: root.smart ? root.smart.line : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 13 * PyloKit.textScale
                color: root.paint.secondary
            }
        }
        actions: CircleIconButton {
            objectName: "smartEditRules"
            visible: root.found
            icon: "glyphs/menu_tune.svg"
            label: (KitTexts.revision, KitTexts.text("spEditRules"))
            tooltip: label
            onTapped: root.openRules()
        }
    }

    EmptyState {
        objectName: "smartNotFound"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.smart !== null && !root.found
        icon: "\u2726"
        title: (KitTexts.revision, KitTexts.text("spPlaylistNotFound"))
        textScale: PyloKit.textScale
    }

    LibraryBusyState {
        objectName: "smartStillReading"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.found && root.smart.count === 0 && root.smart.libraryBusy
        title: (KitTexts.revision, KitTexts.text("spStillReading"))
    }

    EmptyState {
        objectName: "smartNothingMatches"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.found && root.smart.count === 0 && !root.smart.libraryBusy
        icon: "\u2726"
        title: (KitTexts.revision, KitTexts.text("spNothingMatches"))
        body: root.smart ? root.smart.emptyBody : ""
        actionLabel: (KitTexts.revision, KitTexts.text("spEditRules"))
        action: function() { root.openRules() }
        textScale: PyloKit.textScale
    }

    Text {
        id: problem
        objectName: "smartUnreadable"
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 24; topMargin: 0 }
        visible: root.found && !root.smart.readable
        height: visible ? implicitHeight + 12 : 0
        text: (KitTexts.revision, KitTexts.text("spRulesUnreadable"))
        wrapMode: Text.Wrap
        font.pixelSize: 13 * PyloKit.textScale
        color: root.paint.dangerText
    }

    ListView {
        id: list
        objectName: "smartSongs"
        anchors { left: parent.left; right: parent.right; top: problem.bottom; bottom: parent.bottom }
        visible: root.found && root.smart.count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.smart ? root.smart.tracks : null
        header: Item {
            width: list.width
            height: buttons.implicitHeight + 24
            RowLayout {
                id: buttons
                x: 24
                y: 8
                spacing: 10
                AccentButton {
                    objectName: "smartPlay"
                    label: (KitTexts.revision, KitTexts.text("pcPlay"))
                    onTapped: root.smart.play()
                }
                GhostButton {
                    objectName: "smartShuffle"
                    label: (KitTexts.revision, KitTexts.text("spShuffle"))
                    onTapped: root.smart.shuffle()
                }
            }
        }
        footer: Item { width: 1; height: root.bottomSpace }
        delegate: TrackRow {
            required property int index
            required trackId
            required title
            required artist
            required album
            required durationMs
            required coverPath
            required coverUrl
            required gradientStart
            required gradientEnd
            required current
            objectName: "smartTrack" + index
            width: list.width
            onTapped: root.smart.playFrom(index)
            hasMore: true
            onMoreRequested: TrackMenus.showSongMenuSheet(this, trackId, {})
        }
    }
}
