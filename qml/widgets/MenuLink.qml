import QtQuick
import Pylo

// A toolbar link: a drop-down `menu` on the desktop layout, `compactTapped` elsewhere.
Item {
    id: root
    objectName: "menuLink"

    property string text
    property Component menu

    signal compactTapped()
}
