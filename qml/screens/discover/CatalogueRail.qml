import QtQuick
import Pylo
import Pylo.Ui

// A horizontal rail of artist bubbles or album cards under its heading.
Column {
    id: root

    property string heading
    property var tiles: []
    property bool desktop: true
    signal tapped(int index)

    visible: tiles.length > 0
    spacing: 8

    SectionLabel {
        x: 24
        width: root.width - 48
        topPadding: 16
        text: root.heading
    }

    RailScroll {
        width: root.width
        rail: rail
        desktop: root.desktop

        MouseDragScroll {
            id: rail
            width: parent.width
            height: 170 + 24 * (PyloKit.textScale - 1)
            spacing: 14
            clip: true
            header: Item { width: 24; height: 1 }
            footer: Item { width: 24; height: 1 }
            model: root.tiles
            Accessible.role: Accessible.List
            Accessible.name: root.heading
            delegate: HomeTile {
                required property var modelData
                required property int index
                tile: modelData
                onTapped: root.tapped(index)
            }
        }
    }
}
