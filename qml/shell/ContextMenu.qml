import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// A context menu of entries read once when it opened (`entries`: kind, label, icon, enabled,
// checked, danger, children, action). The host runs the chosen action once the menu is gone;
// Escape and a press outside close it.
Menu {
    id: menu
    objectName: "contextMenu"

    required property var entries
    required property ContextMenuHost host
    readonly property var paint: PyloThemeScope.colours

    function openAt(x, y) {
        popup(x, y)
        forceActiveFocus()
    }

    function fill(target, list) {
        for (let i = 0; i < list.length; ++i) {
            const entry = list[i]
            if (entry.kind === "divider") target.addItem(divider.createObject(null))
            else if (entry.kind === "submenu") target.addMenu(submenu.createObject(null, { entry: entry }))
            else target.addItem(entryItem.createObject(null, { entry: entry }))
        }
    }

    focus: true
    onClosed: host.menuClosed(menu)
    Component.onCompleted: fill(menu, entries)
    Accessible.role: Accessible.PopupMenu

    Component {
        id: divider
        MenuSeparator { implicitHeight: 8 }
    }

    Component {
        id: entryItem
        MenuItem {
            required property var entry
            objectName: "contextEntry:" + entry.action
            text: entry.label
            enabled: entry.enabled
            checkable: entry.kind === "check"
            checked: entry.checked
            icon.source: entry.icon !== "" ? "qrc:/pylo/" + entry.icon : ""
            icon.width: 20
            icon.height: 20
            icon.color: entry.danger ? menu.paint.dangerText : menu.paint.ops.dim(0.7)
            palette.windowText: entry.danger ? menu.paint.dangerText : menu.paint.text
            Accessible.name: text
            onTriggered: menu.host.choose(menu, entry.action)
        }
    }

    Component {
        id: submenu
        Menu {
            id: sub
            required property var entry
            objectName: "contextSubmenu"
            title: entry.label
            Component.onCompleted: menu.fill(sub, entry.children)
        }
    }
}
