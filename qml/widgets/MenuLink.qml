import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// A toolbar link: a drop-down `menu` on the desktop layout, `compactTapped` elsewhere. The
// menu is made anew at each opening, so its entries are those of that moment.
Item {
    id: root
    objectName: "menuLink"

    property string text
    property Component menu
    // Shown in the accent colour (a filter in force, a sort link).
    property bool active: false
    // A picture before the text ("glyphs/filter.svg"), a chevron after it.
    property string icon
    property bool chevron: false
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property bool menuOpen: shown !== null && shown.visible
    readonly property var paint: PyloThemeScope.colours
    readonly property color ink: active ? PyloContext.accentText : paint.tertiary
    property Menu shown: null

    signal compactTapped()

    implicitWidth: link.implicitWidth
    implicitHeight: link.implicitHeight

    function open() {
        if (!root.desktop) {
            root.compactTapped()
            return
        }
        if (root.menuOpen) {
            root.shown.close()
            return
        }
        if (root.shown !== null) root.shown.destroy()
        root.shown = root.menu ? root.menu.createObject(root) : null
        if (root.shown !== null) root.shown.popup(root, 0, root.height)
    }

    // A closed menu goes once its closing has run; the next opening builds it anew.
    Connections {
        target: root.shown
        function onClosed() {
            const closed = root.shown
            Qt.callLater(() => { if (closed && root.shown === closed && !closed.visible) { root.shown = null; closed.destroy() } })
        }
    }

    ToolbarLink {
        id: link
        objectName: "menuLinkButton"
        anchors.fill: parent
        semanticLabel: root.text
        onTapped: root.open()

        Row {
            spacing: 5
            BundledSvgView {
                visible: root.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 13 * PyloKit.textScale
                height: width
                asset: root.icon
                tint: root.ink
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12 * PyloKit.textScale
                font.weight: Font.Medium
                color: root.ink
            }
            BundledSvgView {
                visible: root.chevron
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                asset: "glyphs/chevron_down.svg"
                tint: PyloContext.accentGlyph
                Accessible.ignored: true
            }
        }
    }
}
