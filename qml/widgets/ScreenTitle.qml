import QtQuick
import Pylo.Ui

// A page title, announced as a heading.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    // At the start side in either direction, whatever the words' own direction.
    horizontalAlignment: Text.AlignLeft
    color: PyloThemeScope.colours.text
    font: PyloType.title
    // The widest word: the header drops a title whose widest word does not fit.
    readonly property real leastWidth: PyloKit.widestWord(text, font)

    Accessible.role: Accessible.Heading
    Accessible.name: text
}
