import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The sort choice as drop-down menu entries: `kind` is "songs", "albums" or "artists". One
// radio entry per key, a divider, then the two directions. Open it from a `MenuLink`, whose
// item it stands on, so its choices reach the library.
Menu {
    id: root
    objectName: "sortMenu"

    property string kind: "songs"
    readonly property SortChoices choices: view.choices

    // Placed on the link that opened the menu: the menu's own items live in the overlay.
    readonly property SortView view: SortView { kind: root.kind; parent: root.parent }

    Instantiator {
        model: root.choices ? root.choices.labels : []
        delegate: MenuItem {
            required property int index
            required property string modelData
            objectName: "sortMenuKey" + index
            text: modelData
            checkable: true
            checked: root.choices !== null && root.choices.currentIndex === index
            onTriggered: root.choices.pick(index)
        }
        onObjectAdded: (index, object) => root.insertItem(index, object)
        onObjectRemoved: (index, object) => root.removeItem(object)
    }
    MenuSeparator {}
    MenuItem {
        objectName: "sortMenuAscending"
        text: (KitTexts.revision, KitTexts.text("soAscending"))
        checkable: true
        checked: root.choices !== null && !root.choices.descending
        onTriggered: root.choices.setDescending(false)
    }
    MenuItem {
        objectName: "sortMenuDescending"
        text: (KitTexts.revision, KitTexts.text("soDescending"))
        checkable: true
        checked: root.choices !== null && root.choices.descending
        onTriggered: root.choices.setDescending(true)
    }
}
