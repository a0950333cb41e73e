import QtQuick
import Pylo.Ui

// A hairline between rows: `indent` on the left and right, `vertical` above and below.
Item {
    property real indent: 0
    property real vertical: 0

    implicitHeight: 1 + 2 * vertical
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: parent.indent
        anchors.rightMargin: parent.indent
        anchors.topMargin: parent.vertical
        anchors.bottomMargin: parent.vertical
        // the paint's hairline is the strong one in high contrast
        color: PyloThemeScope.colours.hairline
    }
}
