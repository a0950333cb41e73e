import QtQuick
import Pylo.Ui

// One placeholder shape; as wide as its parent unless given a width.
SkeletonShape {
    width: parent ? parent.width : 0
    radius: PyloRadius.thumb
    Accessible.ignored: true
}
