import QtQuick
import Pylo.Ui

// A section's eyebrow label, announced as a heading.
Text {
    textFormat: Text.PlainText
    color: PyloThemeScope.colours.tertiary
    font: PyloType.eyebrow
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
