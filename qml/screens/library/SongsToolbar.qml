import QtQuick
import Pylo
import Pylo.Ui

// The songs tab's first row: how many songs show, the filter link and the sort link. Each
// link opens its sheet in a compact window and a drop-down menu in a desktop one.
ToolbarStrip {
    id: root
    objectName: "songsToolbar"

    property SongsTabState songs: null

    label: songs ? songs.countLabel : ""

    MenuLink {
        objectName: "songsFilterLink"
        icon: "glyphs/filter.svg"
        text: root.songs && root.songs.filterActive ? (KitTexts.revision, KitTexts.text("libFiltered"))
                                                    : (KitTexts.revision, KitTexts.text("libFilter"))
        active: root.songs !== null && root.songs.filterActive
        menu: filterMenu
        onCompactTapped: SheetStack.showPyloSheet(filterSheetComponent)
    }
    MenuLink {
        objectName: "songsSortLink"
        text: root.songs ? root.songs.sortLabel : ""
        active: true
        chevron: true
        menu: sortMenu
        onCompactTapped: SheetStack.showPyloSheet(sortSheet)
    }

    Component {
        id: filterMenu
        SongsFilterMenu { filterSheet: filterSheetComponent }
    }
    Component {
        id: sortMenu
        SortMenu { kind: "songs" }
    }
    Component {
        id: filterSheetComponent
        FilterSheet { view: "library" }
    }
    Component {
        id: sortSheet
        SortSheet { kind: "songs"; view: "library" }
    }
}
