import QtQuick
import Pylo
import QtQuick.Controls
import Pylo.Core
import Pylo.Ui

// The round refresh button of a header: an hourglass while busy, when a tap does nothing. F5
// presses it while its page is on top. `refresh` returns a promise; `busy` is the screen's own
// busy flag; `sheetId` is the panel it stands in (0 on a page).
RefreshButtonState {
    id: root

    property bool busy: false
    property real size: 40
    property real iconSize: 20
    readonly property var paint: PyloThemeScope.colours

    screenBusy: busy
    implicitWidth: Math.max(44, size)
    implicitHeight: Math.max(44, size)

    Pressable {
        id: press
        objectName: "refreshPress"
        anchors.centerIn: parent
        width: Math.max(44, root.size)
        height: width
        radius: root.size / 2
        fillInset: (width - root.size) / 2
        pressedScale: 0.88
        semanticLabel: KitTexts.text("cmRefresh")
        onTapped: root.run()
        ToolTip.visible: hovered
        ToolTip.text: KitTexts.text("cmRefreshKey")
        ToolTip.delay: 500

        Rectangle {
            anchors.centerIn: parent
            width: root.size
            height: root.size
            radius: root.size / 2
            color: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8
            Text {
                objectName: "refreshGlyph"
                anchors.centerIn: parent
                text: root.busyLook ? "\u231B" : "\u21BB"
                font.pixelSize: root.iconSize
                color: root.paint.text
                Accessible.ignored: true
            }
        }
    }
}
