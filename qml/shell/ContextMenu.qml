import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// A context menu of entries read once when it opened (`entries`: kind, label, icon, enabled,
// checked, danger, children, action). The host runs the chosen action once the menu is gone;
// Escape and a press outside close it.
Menu {
    id: contextMenu
    objectName: "contextMenu"

    required property var entries
    required property ContextMenuHost host
    // A menu is no item: the colours are those where the host stands.
    readonly property var paint: host.PyloThemeScope.colours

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
        MenuSeparator {
            topPadding: 4
            bottomPadding: 3
            contentItem: Rectangle {
                implicitHeight: 1
                color: contextMenu.paint.hairline
            }
        }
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
            // The style's own colours, but a danger entry's icon in the danger colour.
            icon.color: entry.danger ? contextMenu.paint.dangerText : palette.windowText
            Accessible.name: text
            onTriggered: contextMenu.host.choose(contextMenu, entry.action)
        }
    }

    Component {
        id: submenu
        Menu {
            id: sub
            required property var entry
            objectName: "contextSubmenu"
            title: entry.label
            Component.onCompleted: contextMenu.fill(sub, entry.children)
        }
    }
}
