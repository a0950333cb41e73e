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
        visible: root.hasContent
        title: root.hasContent ? root.section.title : ""
        showMore: root.hasContent && root.section.more
        showShuffle: root.hasContent && root.section.shuffle
        padBottom: root.hasContent && root.section.layout === "rows" ? 4 : 12
        onMore: if (root.home) root.home.openMore(root.section.key)
        onShuffle: if (root.home) root.home.shuffle(root.section.key)
    }

    RailScroll {
        Layout.fillWidth: true
        visible: root.hasContent && root.section.layout !== "rows"
        rail: tiles
        desktop: root.desktop

        MouseDragScroll {
            id: tiles
            objectName: "homeRail_" + (root.section ? root.section.key : "")
            width: parent.width
            height: (root.section && root.section.layout === "badges" ? 150 : 170) + 24 * (PyloKit.textScale - 1)
            leftMargin: 24
            rightMargin: 24
            spacing: 14
            clip: true
            model: root.hasContent && root.section.layout !== "rows" ? root.section.tiles : []
            delegate: HomeTile {
                required property var modelData
                required property int index
                tile: modelData
                titled: root.section.layout !== "badges"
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
