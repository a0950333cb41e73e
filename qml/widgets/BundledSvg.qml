import QtQuick
import Pylo.Ui

// A built-in picture ("assets/icons/<name>.svg") at a fixed size, with its accessible label,
// or left out of the accessibility tree without one.
BundledSvgView {
    property string label
    property bool hideFromReaders: label === ""

    LayoutMirroring.enabled: false
    Accessible.role: Accessible.Graphic
    Accessible.name: label
    Accessible.ignored: hideFromReaders
}
