import QtQuick
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// The five tabs along the bottom of a compact window. A tap chooses the tab: another tab
// switches to it, the current one goes back to its root or, at its root, scrolls to the top.
Rectangle {
    id: root
    objectName: "bottomBar"

    property QtObject shell
    property QtObject chrome
    // The tab shown as chosen: the shell's, or the one a sample bar is given.
    property string currentTab: shell && shell.nav ? shell.nav.tab : ""
    readonly property var paint: PyloThemeScope.colours
    readonly property var tabs: [
        { tab: "home", key: "navHome", icon: "nav_home" },
        { tab: "library", key: "navLibrary", icon: "nav_library" },
        { tab: "search", key: "screenSearch", icon: "nav_search" },
        { tab: "social", key: "navSocial", icon: "nav_social" },
        { tab: "more", key: "navMore", icon: "nav_more" }
    ]

    // What lies behind the bar, blurred under the glass veil while frosted.
    property Item behind: null

    implicitHeight: row.implicitHeight
    color: PyloGlass.frost ? "transparent" : paint.navBar
    clip: true

    ShaderEffectSource {
        id: behindBar
        anchors.fill: parent
        visible: false
        live: PyloGlass.frost && root.behind !== null
        sourceItem: live ? root.behind : null
        sourceRect: root.behind ? root.mapToItem(root.behind, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
    }
    FastBlur {
        anchors.fill: parent
        visible: behindBar.live
        source: behindBar
        radius: PyloGlass.blurSigma * 2
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        visible: PyloGlass.frost
        color: PyloGlass.chrome
        Accessible.ignored: true
    }
    Accessible.role: Accessible.PageTabList

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: root.paint.hairline
    }

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8

        Repeater {
            model: root.tabs

            delegate: Pressable {
                id: item
                required property var modelData
                required property int index
                readonly property bool current: root.currentTab === modelData.tab
                readonly property color ink: current ? PyloContext.accentText : root.paint.tertiary
                readonly property string label: root.shell ? (root.shell.languageRevision >= 0 ? root.shell.text(modelData.key) : "")
                                                           : (KitTexts.revision, KitTexts.text(modelData.key))

                objectName: "bottomTab_" + modelData.tab
                width: row.width / 5
                height: column.implicitHeight + 8 + 16
                pressedScale: 0.92
                radius: PyloRadius.control
                semanticLabel: label
                Accessible.role: Accessible.PageTab
                Accessible.selected: current
                Accessible.description: root.shell && root.shell.languageRevision >= 0 ? root.shell.tabHint(index + 1) : ""
                onTapped: root.shell.nav.chooseTab(modelData.tab)

                Column {
                    id: column
                    x: 2
                    y: 8
                    width: item.width - 4
                    spacing: 4

                    BundledSvgView {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 21
                        height: 21
                        asset: "glyphs/" + item.modelData.icon
                               + (item.current && item.modelData.tab !== "search" ? "_on" : "") + ".svg"
                        tint: item.ink
                    }

                    Text {
                        width: parent.width
                        text: item.label
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: item.ink
                        font.family: root.paint.bodyFamily
                        font.pixelSize: 11 * (root.chrome ? root.chrome.navScale : 1)
                        font.weight: item.current ? Font.Bold : Font.DemiBold
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
