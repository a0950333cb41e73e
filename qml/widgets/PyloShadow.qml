import QtQuick
import Pylo.Ui

// A raised panel's shadow, with a 1 px edge on pages too dark for shadows to show. Fill the
// panel with it; it draws beneath the panel's content. `kind`: "float" or "card".
Item {
    id: root

    property string kind: "float"
    property real radius: PyloRadius.card
    readonly property var paint: PyloThemeScope.colours

    z: -1
    Accessible.ignored: true

    BoxShadow {
        anchors.fill: parent
        radius: root.radius
        shadows: root.kind === "card" ? root.paint.shadowCard : root.paint.shadowFloat
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        visible: root.paint.shadowLost
        border.width: 1
        border.color: root.paint.edge
    }
}
