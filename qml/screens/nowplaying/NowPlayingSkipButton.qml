import QtQuick
import Pylo
import Pylo.Ui

// Previous or next: a tap skips; held down, the song plays at `rate` until it lets go, and
// the glyph takes the accent while its hold is the one in force.
Pressable {
    id: root

    property NowPlayingModel now
    property string icon
    property string label
    property string hint
    property real rate: 1

    signal skip()

    implicitWidth: 50
    implicitHeight: 50
    pressedScale: 0.88
    fill: PyloThemeScope.colours.fill10
    radius: PyloRadius.card
    semanticLabel: label
    Accessible.description: hint
    onTapped: root.skip()
    onLongPressed: root.now.holdSpeed(root, root.rate)
    onPressedChanged: if (!pressed) root.now.releaseHoldSpeed(root)
    Component.onDestruction: if (root.now) root.now.releaseHoldSpeed(root)

    Item {
        width: root.implicitWidth
        height: root.implicitHeight
        BundledSvgView {
            anchors.centerIn: parent
            width: 34
            height: 34
            asset: root.icon
            tint: root.now && root.now.speedHeld && root.now.effectiveSpeed === root.rate ? PyloContext.accentGlyph
                                                                                        : PyloThemeScope.colours.text
            Accessible.ignored: true
        }
    }
}
