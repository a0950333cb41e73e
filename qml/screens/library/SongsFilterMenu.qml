import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The songs toolbar's filter menu on the desktop layout: the tags (each cycles only, hidden,
// none and leaves the menu open), the saved filters, all filters and the reset. Its entries
// are those of the moment it opened; their states follow the library.
Menu {
    id: root
    objectName: "songsFilterMenu"

    // Opens the full filter sheet; given by the toolbar, which outlives the menu.
    property Component filterSheet: null
    readonly property FilterMenuState filters: view.menu

    // Placed on the link that opened the menu: the menu's own items live in the overlay.
    readonly property FilterMenuView view: FilterMenuView { parent: root.parent }

    Menu {
        id: tagsMenu
        objectName: "songsFilterTags"
        title: (KitTexts.revision, KitTexts.text("fsTagsMenu"))
        onOpened: if (root.filters) root.filters.submenuOpened()
        onClosed: if (root.filters) root.filters.submenuClosed()

        Instantiator {
            model: root.filters ? root.filters.tags : []
            delegate: ItemDelegate {
                id: tagEntry
                required property int index
                required property string modelData
                readonly property string mode: root.filters ? (root.filters.revision, root.filters.tagMode(modelData)) : ""
                objectName: "songsFilterTag" + index
                width: tagsMenu.width
                text: modelData
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: mode === "keep"
                Accessible.description: badge.text
                onClicked: root.filters.cycleTag(modelData)
                contentItem: Item {
                    implicitWidth: tagName.implicitWidth + badge.implicitWidth + 40
                    implicitHeight: tagName.implicitHeight
                    Text {
                        id: mark
                        anchors.verticalCenter: parent.verticalCenter
                        text: tagEntry.mode === "keep" ? "\u2611" : (tagEntry.mode === "hide" ? "\u229f" : "\u2610")
                        color: PyloThemeScope.colours.secondary
                        Accessible.ignored: true
                    }
                    Text {
                        id: tagName
                        anchors.left: mark.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: tagEntry.modelData
                        textFormat: Text.PlainText
                        color: PyloThemeScope.colours.text
                    }
                    Text {
                        id: badge
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: tagEntry.mode === "keep" ? (KitTexts.revision, KitTexts.text("fsOnlyBadge"))
                                                       : (tagEntry.mode === "hide" ? (KitTexts.revision, KitTexts.text("fsHiddenBadge")) : "")
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: PyloThemeScope.colours.tertiary
                    }
                }
            }
            onObjectAdded: (index, object) => tagsMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => tagsMenu.removeItem(object)
        }
    }

    // The saved filters' submenu stands only while there are some.
    Instantiator {
        model: root.filters && root.filters.savedNames.length > 0 ? 1 : 0
        delegate: Menu {
            id: savedMenu
            objectName: "songsFilterSaved"
            title: (KitTexts.revision, KitTexts.text("fsSavedMenu"))
            onOpened: root.filters.submenuOpened()
            onClosed: root.filters.submenuClosed()
            Instantiator {
                model: root.filters ? root.filters.savedNames : []
                delegate: MenuItem {
                    required property int index
                    required property string modelData
                    text: modelData
                    onTriggered: root.filters.applySaved(index)
                }
                onObjectAdded: (index, object) => savedMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => savedMenu.removeItem(object)
            }
        }
        onObjectAdded: (index, object) => root.insertMenu(1, object)
        onObjectRemoved: (index, object) => root.removeMenu(object)
    }

    MenuSeparator {}
    MenuItem {
        objectName: "songsFilterAll"
        text: (KitTexts.revision, KitTexts.text("fsAllFilters"))
        enabled: root.filterSheet !== null
        onTriggered: SheetStack.showPyloSheet(root.filterSheet)
    }
    MenuItem {
        objectName: "songsFilterReset"
        text: (KitTexts.revision, KitTexts.text("fsReset"))
        enabled: root.filters !== null && root.filters.resetEnabled
        onTriggered: root.filters.reset()
    }
}
