import QtQuick
import Pylo.Ui

// A text of the details page that the pointer can select and copy; never edited.
TextEdit {
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    // Set, so that a mirrored layout turns it to the start side whatever the text's own direction.
    horizontalAlignment: TextEdit.AlignLeft
    color: PyloThemeScope.colours.text
    selectionColor: PyloContext.accent
    selectedTextColor: PyloThemeScope.colours.onAccent
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
