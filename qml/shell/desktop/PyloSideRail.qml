import QtQuick
import Pylo
import Pylo.Ui
import Pylo.Desktop

// The side rail of a desktop-wide window: the product's name, the five tabs, the places
// opened from the rail and the settings item. What is selected follows the navigation state.
Item {
    id: rail
    objectName: "sideRail"

    property QtObject nav
    property bool expanded: false

    width: model.width
    Accessible.role: Accessible.PageTabList

    SideRailModel {
        id: model
        expanded: rail.expanded
        currentTab: rail.nav ? rail.nav.tab : 0
        stack: rail.nav ? rail.nav.history : []
        language: Qt.uiLanguage
    }

    function choose(item) {
        if (!rail.nav)
            return
        if (item.kind === "tab")
            rail.nav.chooseTab(item.targetName)
        else
            rail.nav.openUtil(item.targetName, true)
    }

    // The hairline on the rail's inner edge.
    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: PyloThemeScope.colours.hairline
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 64

        Text {
            objectName: "railWordmark"
            visible: rail.expanded
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "Pylo"
            textFormat: Text.PlainText
            font.family: PyloThemeScope.colours.headingFamily
            font.pixelSize: 20
            font.weight: Font.Bold
            color: PyloThemeScope.colours.text
            Accessible.ignored: true
        }
    }

    Flickable {
        id: places
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: settings.top
        anchors.bottomMargin: 4
        anchors.rightMargin: 1
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: places.width
            spacing: 4

            Repeater {
                model: model.items.filter(function (item) { return item.kind !== "settings" })

                delegate: Loader {
                    required property var modelData
                    width: column.width
                    sourceComponent: modelData.kind === "divider" ? divider : entry

                    Component {
                        id: divider
                        PyloDivider { indent: 16; vertical: 8 }
                    }
                    Component {
                        id: entry
                        RailEntry {
                            item: modelData
                            expanded: rail.expanded
                            onChosen: rail.choose(modelData)
                        }
                    }
                }
            }
        }
    }

    RailEntry {
        id: settings
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 1
        anchors.bottomMargin: 12
        item: model.items[model.items.length - 1]
        expanded: rail.expanded
        onChosen: rail.choose(item)
    }
}
