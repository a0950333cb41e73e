import QtQuick
import Pylo
import Pylo.Ui

// The product mark on the application's dark tile with its red glow.
Item {
    id: root

    property real size: 96
    property real radius: PyloRadius.sheet
    property bool living: false

    width: size
    height: size
    Accessible.ignored: true

    BoxShadow {
        anchors.fill: parent
        radius: root.radius
        shadows: PyloThemeScope.colours.ops.glow("#C8323F")
    }

    PyloTileItem {
        anchors.fill: parent
        radius: root.radius
    }

    // The mark itself spans 60 % of the tile.
    PyloMark {
        anchors.centerIn: parent
        size: 0.6 * root.size / 0.86
        color: "#F6F2EA"
        living: root.living
    }
}
