import QtQuick
import Pylo
import Pylo.Ui

// The theme's accent: "Keep yours", the six preset dots and the custom dot.
Flow {
    id: root

    property ThemeEditorState editor

    spacing: 8

    Repeater {
        model: root.editor ? root.editor.accents : []
        Loader {
            id: slot
            required property var modelData
            sourceComponent: modelData.key === "own" ? ownChip : dot
            Component {
                id: ownChip
                PyloChip {
                    objectName: "theme-editor-accent-own"
                    label: slot.modelData.label
                    selected: slot.modelData.selected
                    exclusive: true
                    onTapped: root.editor.chooseAccent("own")
                }
            }
            Component {
                id: dot
                EditorDot {
                    objectName: "theme-editor-accent-" + slot.modelData.key
                    choice: slot.modelData
                    onTapped: root.editor.chooseAccent(slot.modelData.key)
                }
            }
        }
    }
}
