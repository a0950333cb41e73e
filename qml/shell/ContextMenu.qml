import QtQuick
import Pylo
import Pylo.Ui

// A context menu of entries read once when it opened (`entries`: kind, label, icon, enabled,
// checked, danger, children, action). The host runs the chosen action once the menu is gone;
// Escape and a press outside close it.
PyloMenu {
    id: contextMenu
    objectName: "contextMenu"

    required property var entries
    required property ContextMenuHost host

    paint: host.PyloThemeScope.colours
    delegate: submenuEntry

    function openAt(x, y) {
        popup(x, y)
        forceActiveFocus()
    }

    // Entries are made with the menu as their parent: parentless ones belong to the script
    // engine, whose collector may take them while the menu is open.
    function fill(target, list) {
        for (let i = 0; i < list.length; ++i) {
            const entry = list[i]
            if (entry.kind === "divider") target.addItem(divider.createObject(contextMenu))
            else if (entry.kind === "submenu") target.addMenu(submenu.createObject(contextMenu, { entry: entry }))
            else target.addItem(entryItem.createObject(contextMenu, { entry: entry }))
        }
    }

    focus: true
    onClosed: host.menuClosed(contextMenu)
    Component.onCompleted: fill(contextMenu, entries)

    Component {
        id: divider
        PyloMenuSeparator { paint: contextMenu.paint }
    }

    Component {
        id: entryItem
        PyloMenuItem {
            required property var entry
            objectName: "contextEntry:" + entry.action
            paint: contextMenu.paint
            text: entry.label
            iconAsset: entry.icon
            danger: entry.danger
            enabled: entry.enabled
            checkable: entry.kind === "check"
            checked: entry.checked
            onTriggered: contextMenu.host.choose(contextMenu, entry.action)
        }
    }

    // A submenu's own entry in its parent shows the submenu's icon.
    Component {
        id: submenuEntry
        PyloMenuItem {
            paint: contextMenu.paint
            iconAsset: subMenu && subMenu.entry ? subMenu.entry.icon : ""
        }
    }

    Component {
        id: submenu
        PyloMenu {
            id: sub
            required property var entry
            objectName: "contextSubmenu"
            title: entry.label
            paint: contextMenu.paint
            delegate: submenuEntry
            Component.onCompleted: contextMenu.fill(sub, entry.children)
        }
    }
}
