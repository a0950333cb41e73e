import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// How many of the playlist's songs are not on this device, and how many wait for a check.
Column {
    id: root
    objectName: "playlistMissingBanner"

    property PlaylistScreenState page
    readonly property var paint: PyloThemeScope.colours

    spacing: 4

    Text {
        objectName: "playlistNoneHere"
        width: root.width
        visible: root.page !== null && root.page.noneHere
        text: (KitTexts.revision, KitTexts.text("impNoneHere"))
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 15 * PyloKit.textScale
        font.weight: Font.DemiBold
        color: root.paint.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        objectName: "playlistMissingCount"
        width: root.width
        text: root.page ? root.page.missingCountText : ""
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 13 * PyloKit.textScale
        color: root.paint.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Flow {
        width: root.width
        spacing: 12
        visible: root.page !== null && root.page.toCheckCount > 0
        Text {
            objectName: "playlistToCheck"
            height: check.height
            verticalAlignment: Text.AlignVCenter
            text: root.page ? root.page.toCheckText : ""
            font.pixelSize: 13 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: PyloContext.accentText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        GhostButton {
            id: check
            objectName: "playlistCheck"
            label: (KitTexts.revision, KitTexts.text("impCheck"))
            onTapped: PlaylistSheets.showImportReview(check, root.page.playlistId)
        }
    }
}
