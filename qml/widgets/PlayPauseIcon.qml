import QtQuick
import Pylo.Ui

// The play/pause glyph: the triangle turns into two bars as playback starts (160 ms; at once
// under reduced motion). The button around it carries the label.
Item {
    id: root

    property bool playing: false
    property real size: 24
    property color colour: PyloThemeScope.colours.text
    // 1 shows the pause bars, 0 the play triangle.
    property real value: playing ? 1 : 0

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Behavior on value {
        NumberAnimation {
            duration: PyloMotion.fast
            easing.type: Easing.Bezier
            easing.bezierCurve: PyloMotion.easeOutCubic
        }
    }

    BundledSvgView {
        objectName: "playGlyph"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        asset: "glyphs/play.svg"
        tint: root.colour
        opacity: 1 - root.value
        rotation: 90 * root.value
        scale: 1 - 0.3 * root.value
        Accessible.ignored: true
    }
    BundledSvgView {
        objectName: "pauseGlyph"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        asset: "glyphs/pause.svg"
        tint: root.colour
        opacity: root.value
        rotation: -90 * (1 - root.value)
        scale: 0.7 + 0.3 * root.value
        Accessible.ignored: true
    }
}
