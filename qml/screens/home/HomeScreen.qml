import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The home tab's page: its header, then the update card and the what's new card. The home
// screen's own lists stand here once they are built.
Item {
    id: root
    objectName: "homeScreen"

    property QtObject nav
    property QtObject entry
    // Set by the page stack, in the interface language.
    property string title

    Accessible.role: Accessible.Pane
    Accessible.name: title

    PlainPage {
        id: header
        width: parent.width
        height: 72
        title: root.title
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: 16; rightMargin: 16 }
        spacing: 12

        UpdateCard {
            Layout.fillWidth: true
        }
        WhatsNewCard {
            Layout.fillWidth: true
        }
    }
}
