import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// Every keyboard command with its keys as key caps; a click opens the editor of that command,
// and "Reset all" stands at the end while any key is the user's own.
Rectangle {
    id: root
    objectName: "shortcutsScreen"

    property QtObject nav
    property QtObject entry

    readonly property var paint: PyloThemeScope.colours

    color: paint.bg

    ShortcutsView { id: view }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            onTapped: if (root.nav && root.nav.canPop) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("sectionShortcuts"))
            elide: Text.ElideRight
        }
    }

    ListView {
        id: list
        objectName: "shortcutsList"
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.topMargin: 8
        clip: true
        model: view.rows
        Accessible.role: Accessible.List
        Accessible.name: (KitTexts.revision, KitTexts.text("sectionShortcuts"))

        header: Text {
            x: 24
            width: list.width - 48
            bottomPadding: 12
            text: (KitTexts.revision, KitTexts.text("kbShortcutsNote") + " " + KitTexts.text("kbShortcutsEdit"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }

        delegate: Pressable {
            id: row
            required property var modelData
            readonly property string keysText: modelData.keys.length > 0 ? modelData.keys.join(", ")
                                                                           : (KitTexts.revision, KitTexts.text("kbNotSet"))
            width: ListView.view.width
            height: 48
            semanticLabel: modelData.description + ", " + keysText
            semanticButton: true
            onTapped: {
                const editor = view.edit(modelData.command)
                if (editor) SheetStack.showPyloDialog(editorDialog, null, { editor: editor })
            }

            Text {
                anchors { left: parent.left; leftMargin: 24; right: caps.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: row.modelData.description
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15
                color: root.paint.text
            }
            Row {
                id: caps
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 6
                Repeater {
                    model: row.modelData.keys.length > 0 ? row.modelData.keys
                                                         : [(KitTexts.revision, KitTexts.text("kbNotSet"))]
                    delegate: ShortcutCap {
                        required property string modelData
                        label: modelData
                        muted: row.modelData.keys.length === 0
                    }
                }
            }
        }

        footer: Item {
            width: list.width
            height: view.changedAny ? 72 : 16
            GhostButton {
                objectName: "shortcutsResetAll"
                visible: view.changedAny
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                label: (KitTexts.revision, KitTexts.text("kbResetAll"))
                onTapped: view.resetAll()
            }
        }
    }

    Component {
        id: editorDialog
        ShortcutEditorDialog {}
    }
}
