import QtQuick
import Pylo.Ui

// Placeholder shapes in the layout of the coming content, with a soft light band sweeping
// across them; announced once as loading, the shapes themselves stay silent.
SkeletonSweep {
    id: root

    default property alias shapes: body.data
    property real phase: 0

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height
    sweep: PyloMotion.reduced ? 0 : phase
    low: PyloThemeScope.colours.fill8
    high: PyloThemeScope.colours.fill14

    Accessible.role: Accessible.Grouping
    Accessible.name: KitWords.loading

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: PyloMotion.ambient
        loops: Animation.Infinite
        running: !PyloMotion.reduced
    }

    Item {
        id: body
        width: root.width
        height: root.height
    }
}
