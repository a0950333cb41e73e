import QtQuick
import QtQuick.Templates as T
import Pylo
import Pylo.Ui

// One entry of a `PyloMenu`: the 20 px leading icon (a tick for a ticked check entry, an empty
// slot for none, so every label starts at one indent), the label, and a chevron before a
// submenu. `danger` paints a destructive entry in the danger colour.
T.MenuItem {
    id: root

    property var paint: PyloThemeScope.colours
    property string iconAsset
    property bool danger: false
    readonly property color ink: !enabled ? paint.tertiary : (danger ? paint.dangerText : paint.text)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    spacing: 12
    Accessible.name: text

    contentItem: Item {
        implicitWidth: lead.width + root.spacing + label.implicitWidth + (trail.visible ? root.spacing + trail.width : 0)
        implicitHeight: Math.max(20, label.implicitHeight)

        BundledSvgView {
            id: lead
            objectName: "menuEntryIcon"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            asset: root.checkable ? (root.checked ? "glyphs/check.svg" : "") : root.iconAsset
            tint: root.checkable ? PyloContext.accentText : root.ink
            Accessible.ignored: true
        }
        Text {
            id: label
            objectName: "menuEntryLabel"
            anchors.left: lead.right
            anchors.leftMargin: root.spacing
            anchors.right: trail.visible ? trail.left : parent.right
            anchors.rightMargin: trail.visible ? root.spacing : 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 14 * PyloKit.textScale
            color: root.ink
            Accessible.ignored: true
        }
        BundledSvgView {
            id: trail
            visible: root.subMenu !== null
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            asset: "glyphs/chevron.svg"
            tint: root.paint.tertiary
            rotation: root.mirrored ? 180 : 0
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 36
        radius: PyloRadius.chip
        color: root.highlighted ? root.paint.fill10 : "transparent"
    }
}
