import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// The header row: close on the left, where the song plays from in the middle, more on the
// right. The label stays centred while it can and is cut when it does not fit.
Item {
    id: root

    property QtObject nav
    property NowPlayingModel now
    property bool desktop: false
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: 24 + Math.max(44, sourceLabel.implicitHeight)

    Component {
        id: outputSheet
        OutputPickerSheet {}
    }

    CircleIconButton {
        id: close
        objectName: "npClose"
        anchors.left: parent.left
        anchors.leftMargin: 24
        y: 24
        icon: "glyphs/chevron_down.svg"
        size: 38
        iconSize: 18
        circleFill: root.paint.fill10
        label: KitTexts.revision, KitTexts.text("a11yClosePlayer")
        tooltip: label
        onTapped: if (root.nav) root.nav.pop()
    }

    Text {
        id: sourceLabel
        objectName: "npSourceLabel"
        readonly property var placed: NowPlayingHeaderRules.label(root.width - 48, 44, Math.ceil(metrics.advanceWidth))
        anchors.verticalCenter: close.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 24 + placed.lead
        width: placed.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        text: root.now ? root.now.sourceLabel : ""
        textFormat: Text.PlainText
        font: PyloType.eyebrow
        color: root.paint.tertiary
    }

    TextMetrics {
        id: metrics
        font: PyloType.eyebrow
        text: sourceLabel.text
    }

    CircleIconButton {
        objectName: "npKaraoke"
        anchors.right: more.left
        anchors.rightMargin: 8
        y: 24
        visible: root.now !== null && root.now.actionSlots.indexOf("lyrics") >= 0
        icon: "glyphs/mic.svg"
        size: 38
        iconSize: 17
        circleFill: root.paint.fill10
        label: KitTexts.revision, KitTexts.text("karKaraoke")
        tooltip: label
        onTapped: if (root.nav) root.nav.openKaraoke(root.now.trackId)
    }

    CircleIconButton {
        id: more
        objectName: "npMore"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 24
        icon: "glyphs/more.svg"
        size: 38
        iconSize: 17
        circleFill: root.paint.fill10
        label: KitTexts.revision, KitTexts.text("cmnMoreOptions")
        readonly property bool full: root.Window.window !== null && root.Window.window.visibility === Window.FullScreen
        // On the desktop the page's own entries come first, then the song's; a compact window
        // opens the song's menu sheet alone.
        onTapped: {
            if (!root.now || root.now.trackId === "") return
            if (!root.desktop) {
                TrackMenus.openTrackMenu(more, root.now.trackId)
                return
            }
            const window = root.Window.window
            const nav = root.nav
            TrackMenus.openTrackMenu(more, root.now.trackId, { leading: [{
                label: (KitTexts.revision, more.full ? KitTexts.text("npExitFullScreen") : KitTexts.text("npEnterFullScreen")),
                icon: "",
                run: function() { window.visibility = more.full ? Window.Windowed : Window.FullScreen }
            }, {
                // The sound's own places, until the More screen and the settings hold them.
                label: (KitTexts.revision, KitTexts.text("cmnEqualizer")),
                icon: "",
                run: function() { if (nav) nav.openUtil("eq") }
            }, {
                label: (KitTexts.revision, KitTexts.text("outPlayOn")),
                icon: "",
                run: function() { SheetStack.showPyloSheet(outputSheet) }
            }] })
        }
    }
}
