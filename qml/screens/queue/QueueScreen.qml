import QtQuick
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry.
Rectangle {
    objectName: "queueScreen"

    property QtObject nav
    property QtObject entry

    color: PyloColors.bg
}
