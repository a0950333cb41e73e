import QtQuick
import Pylo.Ui

// A 4 px bar with rounded ends: `filled` shares of the width in `fill`, `rest` shares empty.
Item {
    id: root

    property int filled: 1
    property int rest: 1
    property color fill: PyloContext.accent

    implicitHeight: 4

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: PyloThemeScope.colours.fill6
    }
    Rectangle {
        x: root.LayoutMirroring.enabled ? root.width - width : 0
        width: root.width * root.filled / Math.max(1, root.filled + root.rest)
        height: parent.height
        radius: 2
        color: root.fill
    }
}
