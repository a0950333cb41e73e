import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The kit's one-line text field in the theme's colours: its words, placeholder, selection and
// caret, on its own rounded fill with room around the words; `framed: false` drops the fill
// and the side room for a field that stands in a box of its owner's.
TextField {
    id: root

    property bool framed: true
    property color fill: paint.fill8
    property real radius: PyloRadius.control
    readonly property var paint: PyloThemeScope.colours

    color: paint.text
    placeholderTextColor: paint.placeholder
    selectionColor: PyloContext.accent
    selectedTextColor: paint.onAccent
    font.pixelSize: 14 * PyloKit.textScale
    topPadding: 10
    bottomPadding: 10
    leftPadding: framed ? 12 : 0
    rightPadding: framed ? 12 : 0
    horizontalAlignment: TextInput.AlignLeft
    cursorDelegate: Rectangle {
        width: 2
        color: PyloContext.accent
        visible: root.activeFocus && !root.readOnly && root.selectionStart === root.selectionEnd
    }
    background: Rectangle {
        visible: root.framed
        implicitHeight: 40
        radius: root.radius
        color: root.fill
        border.width: root.activeFocus ? 1 : 0
        border.color: PyloContext.accent
    }
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
}
