import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry. Two decks
// with their platters, pitch faders and transport, the crossfader between them, and the
// picker that loads a song of this device into a deck. The page holds nothing of its own:
// everything comes from the mixer, which runs while the page is shown.
Rectangle {
    id: root
    objectName: "djScreen"

    property QtObject nav
    property QtObject entry

    readonly property DjScreenState dj: view.dj
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property bool wide: width >= height
    property bool pickingDeckA: true

    color: PageBackdrop.shown ? "transparent" : paint.bg

    DjView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    Binding {
        target: root.dj
        when: root.dj !== null
        property: "reducedMotion"
        value: PyloMotion.reduced
    }

    PyloHeader {
        id: header
        objectName: "djHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "djBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: RowLayout {
            spacing: 8
            ScreenTitle {
                text: (KitTexts.revision, KitTexts.text("commonDjMixer"))
            }
            BusyIndicator {
                objectName: "djStarting"
                visible: root.dj !== null && root.dj.starting
                running: visible
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
        }
        actions: GhostButton {
            objectName: "djBeats"
            label: (KitTexts.revision, KitTexts.text("commonBeats"))
            onTapped: if (root.nav) root.nav.openUtil("beats")
        }
    }

    Text {
        id: note
        objectName: "djNoEngine"
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 16 }
        visible: root.dj !== null && root.dj.unavailable
        height: visible ? implicitHeight : 0
        text: (KitTexts.revision, KitTexts.text("djNoEngine"))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.dangerText
    }

    Item {
        id: rig
        // The transport row keeps the page's bottom clearance, as every page's last row does.
        anchors { left: parent.left; right: parent.right; top: note.bottom; bottom: parent.bottom; margins: 12 }
        anchors.bottomMargin: Math.max(12, chrome.clearNav)
        visible: root.dj !== null

        GridLayout {
            anchors.fill: parent
            flow: root.wide ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rows: root.wide ? 1 : 3
            columns: root.wide ? 3 : 1
            columnSpacing: 12
            rowSpacing: 12

            DjDeck {
                Layout.fillWidth: true
                Layout.fillHeight: true
                deck: root.dj ? root.dj.deckA : null
                spectrum: root.dj ? root.dj.spectrum : null
                onPick: root.openPicker(true)
            }
            DjMixerColumn {
                Layout.fillHeight: root.wide
                Layout.fillWidth: !root.wide
                Layout.preferredWidth: root.wide && root.dj ? root.dj.columnWidth(root.Window.window ? root.Window.window.width : root.width, root.desktop) : -1
                dj: root.dj
                levels: root.wide
            }
            DjDeck {
                Layout.fillWidth: true
                Layout.fillHeight: true
                deck: root.dj ? root.dj.deckB : null
                spectrum: root.dj ? root.dj.spectrum : null
                onPick: root.openPicker(false)
            }
        }
    }

    function openPicker(deckA) {
        root.pickingDeckA = deckA
        SheetStack.showPyloSheet(picker, null, {heightFactor: 0.7})
    }

    Component {
        id: picker
        DjDeckPicker {
            dj: root.dj
            deckA: root.pickingDeckA
            onChooseFolders: if (root.nav) root.nav.openUtil("folders")
        }
    }
}
