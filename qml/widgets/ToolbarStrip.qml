import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A list's thin toolbar line: a label at the start and links at the end. At a large text
// size the links move under the label instead of cutting it.
Item {
    id: root
    objectName: "toolbarStrip"

    property string label
    default property alias links: linkRow.data
    readonly property var paint: PyloThemeScope.colours
    // Titles keep one line up to 1.3 times the row text size.
    readonly property bool oneLine: PyloKit.textScale <= 1.3

    // The links' width on one line, 16 px apart.
    readonly property real linksWidth: {
        let width = 0
        let shown = 0
        for (let i = 0; i < linkRow.children.length; ++i) {
            const link = linkRow.children[i]
            if (!link.visible) continue
            width += link.implicitWidth
            ++shown
        }
        return width + Math.max(0, shown - 1) * 16
    }

    implicitHeight: 2 + (oneLine ? Math.max(labelText.implicitHeight, linkRow.implicitHeight)
                                 : labelText.implicitHeight + linkRow.implicitHeight)

    Text {
        id: labelText
        objectName: "toolbarStripLabel"
        // At the start side in either direction, its words from that edge.
        x: root.LayoutMirroring.enabled ? root.width - 24 - width : 24
        y: root.oneLine ? 2 + (root.implicitHeight - 2 - implicitHeight) / 2 : 2
        width: root.oneLine ? Math.max(0, root.width - 48 - root.linksWidth - 16) : root.width - 48
        text: root.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        wrapMode: root.oneLine ? Text.NoWrap : Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.tertiary
    }

    Flow {
        id: linkRow
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: root.oneLine ? 2 + (root.implicitHeight - 2 - implicitHeight) / 2 : 2 + labelText.implicitHeight
        width: Math.min(root.width - 48, root.linksWidth)
        spacing: 16
    }
}
