import QtQuick
import Pylo
import Pylo.Ui

// The round tap target: it pulses on the beat (not under reduced motion) and counts a tap
// when the pointer lands, not when it lifts.
Item {
    id: root

    property bool enabledTap: true
    property real size: 240
    property string label
    property real phase: 1
    signal tapped()

    readonly property var paint: PyloThemeScope.colours
    readonly property real pulse: PyloMotion.reduced ? 0 : Math.pow(1 - phase, 4)

    implicitWidth: size
    implicitHeight: size
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.focusable: true
    Accessible.onPressAction: if (root.enabledTap) root.tapped()

    Rectangle {
        anchors.centerIn: parent
        width: root.size * (0.86 + 0.1 * root.pulse)
        height: width
        radius: width / 2
        color: Qt.tint(root.paint.fill10, Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b,
                                                   0.35 * root.pulse))
        border.width: 3
        border.color: PyloContext.accent
        opacity: root.enabledTap ? 1 : 0.5
        KitGlyph {
            anchors.centerIn: parent
            glyph: "glyphs/touch.svg"
            size: root.size * 0.28
            color: PyloContext.accent
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: if (root.enabledTap) root.tapped()
    }
}
