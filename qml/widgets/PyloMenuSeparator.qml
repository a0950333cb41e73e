import QtQuick
import QtQuick.Templates as T
import Pylo.Ui

// The hairline between groups of a `PyloMenu`, 8 px high with its line in the middle.
T.MenuSeparator {
    id: root

    property var paint: PyloThemeScope.colours

    implicitHeight: 8
    topPadding: 0
    bottomPadding: 0
    contentItem: Item {
        implicitHeight: 8
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            height: 1
            color: root.paint.hairline
        }
    }
}
