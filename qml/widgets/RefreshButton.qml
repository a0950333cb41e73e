import QtQuick
import Pylo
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

    CircleIconButton {
        id: press
        objectName: "refreshPress"
        anchors.centerIn: parent
        label: KitTexts.text("cmRefresh")
        tooltip: KitTexts.text("cmRefreshKey")
        tapSize: 44
        size: root.size
        iconSize: root.iconSize
        onTapped: root.run()
        glyph: Component {
            KitGlyph {
                objectName: "refreshGlyph"
                glyph: root.busyLook ? "glyphs/ml_hourglass.svg" : "glyphs/refresh.svg"
                size: root.iconSize
                color: root.paint.text
            }
        }
    }
}
