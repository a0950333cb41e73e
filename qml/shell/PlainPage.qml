import QtQuick
import Pylo
import Pylo.Ui

// The page of a screen that is not built yet: the real page stack shows it, named by where it
// is, until its own screen takes its place.
Item {
    id: root
    objectName: "plainPage"

    property QtObject nav
    property QtObject entry
    property string title

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Text {
        objectName: "plainPageTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font: PyloType.title
        color: PyloColors.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Until the settings screen lists the shortcuts itself, its place leads to their page.
    GhostButton {
        objectName: "plainPageShortcuts"
        visible: root.entry !== null && root.entry.screen === "settings"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 24
        anchors.topMargin: 80
        label: (KitTexts.revision, KitTexts.text("sectionShortcuts"))
        onTapped: if (root.nav) root.nav.openUtil("shortcuts")
    }
}
