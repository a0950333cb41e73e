import QtQuick
import Pylo
import Pylo.Ui

// A settings row that toggles as a whole: read once, with its label and state, by a screen
// reader. Put a display-only PyloSwitch in its content.
Pressable {
    id: root

    property bool value: false
    property var toggle: null
    property string label

    pressedScale: 0.985
    semanticButton: false
    semanticLabel: label
    onTapped: {
        PyloHaptics.select()
        if (typeof root.toggle === "function") root.toggle()
    }

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
}
