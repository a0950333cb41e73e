import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One home section: its header, then its rail of tiles or its rows; the setup tip follows
// the first section that surely shows.
ColumnLayout {
    id: root

    property var section
    property HomeScreenState home
    property bool desktop: false
    readonly property bool hasContent: section && section.title !== undefined

    spacing: 0

    SectionHeader {
        Layout.fillWidth: true
        visible: root.hasContent && root.section.layout !== "card"
        title: root.hasContent ? root.section.title : ""
        showMore: root.hasContent && root.section.more
        showShuffle: root.hasContent && root.section.shuffle
        padBottom: root.hasContent && root.section.layout === "rows" ? 4 : 12
        onMore: if (root.home) root.home.openMore(root.section.key)
        onShuffle: if (root.home) root.home.shuffle(root.section.key)
    }

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 8
        visible: root.hasContent && root.section.note !== undefined && root.section.note !== ""
        text: visible ? root.section.note : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: PyloThemeScope.colours.tertiary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    HomeDayCard {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 16
        visible: root.hasContent && root.section.layout === "card"
        eyebrow: root.hasContent ? root.section.title : ""
        tile: root.hasContent && root.section.layout === "card" ? root.section.tiles[0] : null
        onTapped: if (root.home) root.home.tapTile(root.section.key, 0)
        onClosed: if (root.home) root.home.closeOnThisDay()
    }

    RailScroll {
        Layout.fillWidth: true
        visible: root.hasContent && root.section.layout !== "rows" && root.section.layout !== "card"
        rail: tiles
        desktop: root.desktop

        MouseDragScroll {
            id: tiles
            objectName: "homeRail_" + (root.section ? root.section.key : "")
            width: parent.width
            height: (root.section && root.section.layout === "badges" ? 150 : 170) + 24 * (PyloKit.textScale - 1)
                    + (root.section && root.section.dismisses === true ? 16 * PyloKit.textScale : 0)
            spacing: 14
            clip: true
            // The rail's ends: room before the first tile and after the last that scrolls with them.
            header: Item { width: 24; height: 1 }
            footer: Item { width: 24; height: 1 }
            model: root.hasContent && root.section.layout !== "rows" && root.section.layout !== "card" ? root.section.tiles : []
            delegate: HomeTile {
                required property var modelData
                required property int index
                tile: modelData
                titled: root.section.layout !== "badges"
                menuTracks: function() { return root.home ? root.home.menuTracks(root.section.key, index) : [] }
                menuOptions: function() { return root.home ? root.home.menuOptions(root.section.key, index) : ({}) }
                unpins: root.section.unpins === true || root.section.dismisses === true
                onUnpinRequested: {
                    if (!root.home) return
                    if (root.section.dismisses !== true) { root.home.unpinTile(index); return }
                    const home = root.home
                    KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("sgHideIt")), home.dismissQuestion(index),
                        (KitTexts.revision, KitTexts.text("sgNotThisOne")), function(confirmed) {
                            if (confirmed) home.dismissSuggestion(index)
                        }, false)
                }
                onTapped: if (root.home) root.home.tapTile(root.section.key, index)
            }
        }
    }

    Repeater {
        model: root.hasContent && root.section.layout === "rows" ? root.section.tiles : []
        delegate: HomeRow {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            tile: modelData
            onTapped: if (root.home) root.home.tapTile(root.section.key, index)
            onMenuRequested: (position) => {
                const ids = root.home ? root.home.menuTracks(root.section.key, index) : []
                if (ids.length === 0) return
                const local = mapFromGlobal(position.x, position.y)
                TrackMenus.showTrackContextMenu(this, ids[0], local.x, local.y)
            }
        }
    }

    HomeSetupTip {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 12
        visible: root.section && root.section.setupTipAfter && root.home !== null && root.home.setupTip
        home: root.home
    }
}
