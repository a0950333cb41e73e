import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The history switch and the row that opens the history.
ToolsCard {
    id: root
    objectName: "libraryToolsHistoryCard"

    property LibraryToolsState tools
    readonly property ToolsHistoryState history: tools ? tools.history : null

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    PyloSwitchRow {
        objectName: "libraryToolsHistorySwitch"
        Layout.fillWidth: true
        implicitWidth: 200
        implicitHeight: switchText.implicitHeight + 8
        label: root.t("lthSwitch")
        value: root.history !== null && root.history.on
        toggle: function () { root.history.toggle() }
        ColumnLayout {
            id: switchText
            width: parent.width - 60
            spacing: 2
            ToolsLine { text: root.t("lthSwitch"); font.weight: Font.DemiBold }
            ToolsLine { text: root.t("lthLocalOnly"); color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale }
        }
        PyloSwitch {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            value: root.history !== null && root.history.on
        }
    }
    PyloDivider { Layout.fillWidth: true }
    Pressable {
        objectName: "libraryToolsSeeHistory"
        Layout.fillWidth: true
        implicitHeight: 36
        semanticLabel: root.t("lthSee")
        onTapped: root.history.open()
        RowLayout {
            anchors.fill: parent
            ToolsLine { Layout.fillWidth: true; text: root.t("lthSee") }
            ToolsLine { Layout.fillWidth: false; text: root.history ? root.history.size : ""; color: root.paint.secondary }
            Text { text: "\u203A"; color: root.paint.tertiary; font.pixelSize: 18 }
        }
    }
}
