import QtQuick
import Pylo.Ui

// The leading mark of a row or a panel: one of the kit's pictures ("glyphs/copy.svg") drawn
// in `color` at `size`, or else the character given.
Item {
    id: root

    property string glyph
    property real size: 20
    property color color
    readonly property bool picture: glyph.endsWith(".svg")

    implicitWidth: picture ? size : mark.implicitWidth
    implicitHeight: picture ? size : mark.implicitHeight

    BundledSvgView {
        objectName: "kitGlyphPicture"
        visible: root.picture
        anchors.centerIn: parent
        width: root.size
        height: root.size
        asset: root.picture ? root.glyph : ""
        tint: root.color
        Accessible.ignored: true
    }
    Text {
        id: mark
        visible: !root.picture
        anchors.centerIn: parent
        text: root.picture ? "" : root.glyph
        font.pixelSize: root.size
        color: root.color
        Accessible.ignored: true
    }
}
