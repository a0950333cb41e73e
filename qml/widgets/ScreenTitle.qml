import QtQuick
import Pylo.Core

// A page title, announced as a heading.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: PyloThemeScope.colours.text
    font: PyloType.title
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
