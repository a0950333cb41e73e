import QtQuick
import Pylo.Ui

// A built-in picture with its accessible label, or left out of the tree without one.
BundledSvg {
    property string label
    property bool hideFromReaders: label === ""

    Accessible.role: Accessible.Graphic
    Accessible.name: label
    Accessible.ignored: hideFromReaders
}
