import QtQuick
import Pylo.Ui

// The placeholder of a section heading.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 24 + 14 + 12

    SkeletonBox {
        x: 24
        y: 24
        width: 120
        height: 14
        radius: PyloRadius.chip
    }
}
