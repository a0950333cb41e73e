import QtQuick
import Pylo
import Pylo.Ui

// The albums and artists tabs' toolbar: the count at the start and the sort link at the end,
// a drop-down sort menu on the desktop layout and the sort sheet elsewhere.
ToolbarStrip {
    id: root
    objectName: "groupToolbar"

    // "albums" or "artists"
    property string kind
    property string countText
    property string sortText

    label: countText

    MenuLink {
        objectName: "groupSortLink"
        text: root.sortText
        active: true
        chevron: true
        menu: Component { SortMenu { kind: root.kind } }
        onCompactTapped: SheetStack.showPyloSheet(sortSheet)
    }

    Component {
        id: sortSheet
        SortSheet { kind: root.kind }
    }
}
