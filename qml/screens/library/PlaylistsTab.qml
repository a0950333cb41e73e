import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The library's playlists tab: what the user has filed. `screen` is the library screen, which
// hosts the selection bar and its menu. Until playlists exist it lists the liked songs alone.
Item {
    id: root
    objectName: "playlistsTab"

    property QtObject nav
    property Item screen

    readonly property PlaylistsTabState tab: view.tab
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    PlaylistsView { id: view }

    Flickable {
        id: list
        objectName: "playlistsList"
        anchors.fill: parent
        contentHeight: column.implicitHeight + (root.desktop ? 24 : 100)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: list.width
            topPadding: 16

            Pressable {
                id: liked
                objectName: "playlistsLiked"
                width: column.width
                implicitHeight: likedRow.implicitHeight + 16
                pressedScale: 0.985
                semanticLabel: (KitTexts.revision, KitTexts.text("libLikedSongs"))
                Accessible.description: root.tab ? root.tab.likedLine : ""
                onTapped: if (root.nav) root.nav.openPlaylist(-1)

                RowLayout {
                    id: likedRow
                    x: 24
                    y: 8
                    width: liked.width - 48
                    spacing: 14

                    Rectangle {
                        implicitWidth: 52
                        implicitHeight: 52
                        radius: PyloRadius.control
                        color: root.paint.fill10
                        BundledSvgView {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            asset: "glyphs/heart.svg"
                            tint: root.paint.text
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: (KitTexts.revision, KitTexts.text("libLikedSongs"))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.family: root.paint.headingFamily
                            font.pixelSize: 15 * PyloKit.textScale
                            font.weight: Font.DemiBold
                            color: root.paint.text
                        }
                        Text {
                            objectName: "playlistsLikedLine"
                            Layout.fillWidth: true
                            text: root.tab ? root.tab.likedLine : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: 12 * PyloKit.textScale
                            color: root.paint.secondary
                        }
                    }
                    BundledSvgView {
                        width: 16
                        height: 16
                        asset: "glyphs/chevron.svg"
                        tint: root.paint.tertiary
                        rotation: LayoutMirroring.enabled ? 180 : 0
                    }
                }
            }
        }
    }

    ScrollToTop {
        nav: root.nav
        entry: root.screen ? root.screen.entry : null
        flickable: list
    }
}
