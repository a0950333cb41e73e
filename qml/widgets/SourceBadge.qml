import QtQuick
import Pylo.Ui

// Where a song comes from: the person icon for a friend's song, an outside catalogue's logo,
// or, with `markOwn`, the product mark; nothing (0 x 0) for a key with no badge.
Item {
    id: root
    objectName: "sourceBadge"

    property string key
    property real size: 11
    property bool markOwn: false
    // Transparent: the theme's ink (dimmed unless `brandColours`).
    property color tint: "transparent"
    property bool brandColours: false
    property bool textScaled: false

    readonly property var look: SourceBadgeRules.look(key, markOwn, brandColours)
    readonly property real side: textScaled ? size * PyloKit.textScale : size
    readonly property var paint: PyloThemeScope.colours

    visible: look.shown
    implicitWidth: look.shown ? side : 0
    implicitHeight: look.shown ? side : 0
    Accessible.role: Accessible.Graphic
    Accessible.name: look.label
    Accessible.ignored: look.label === ""

    BundledSvgView {
        anchors.fill: parent
        visible: root.look.shown && root.look.tint === "none"
        asset: visible ? root.look.asset : ""
    }
    BundledSvgView {
        anchors.fill: parent
        visible: root.look.shown && root.look.tint !== "none"
        asset: !visible ? "" : (root.look.person ? "glyphs/person.svg" : root.look.asset)
        tint: root.tint.a > 0 ? root.tint
              : (root.look.tint === "given" ? root.paint.text : root.paint.ops.dim(0.45))
    }
}
