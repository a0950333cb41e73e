import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The statistics card of one period with its icons switch, Close and Share. `card` is the
// sheet's StatsShareCardState.
SheetShell {
    id: root
    objectName: "statsShareSheet"

    readonly property StatsShareCardState card: SheetStack.propertiesOf(sheetId).card || null

    Accessible.role: Accessible.Dialog
    Accessible.name: root.card ? root.card.titleLine : ""

    ColumnLayout {
        x: 24
        width: parent ? parent.width - 48 : 0
        spacing: 0

        // The card's height follows its width, which a layout does not ask of its items. In a
        // low window the card narrows, so the switch and the buttons stay in the sheet.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: picture.height
            StatsShareCard {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Math.max(0, root.cap - root.chrome - controls.height) * 0.8)
                card: root.card
            }
        }
        // The rows under the card, measured for the card's room.
        QtObject {
            id: controls
            readonly property real height: 10 + iconsRow.implicitHeight + 12 + buttons.implicitHeight + 8
        }
        PyloSwitchRow {
            id: iconsRow
            objectName: "statsCardIconsRow"
            Layout.fillWidth: true
            Layout.topMargin: 10
            radius: PyloRadius.control
            value: root.card !== null && root.card.icons
            label: (KitTexts.revision, KitTexts.text("stShowPlatformIcons"))
            toggle: function () { root.card.toggleIcons() }
            implicitWidth: 0
            implicitHeight: Math.max(iconsText.implicitHeight, iconsSwitch.implicitHeight) + 12
            Text {
                id: iconsText
                anchors { left: parent.left; right: iconsSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: (KitTexts.revision, KitTexts.text("stShowPlatformIcons"))
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: root.paint.secondary
            }
            PyloSwitch {
                id: iconsSwitch
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: root.card !== null && root.card.icons
            }
        }
        ButtonPair {
            id: buttons
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            Layout.preferredHeight: implicitHeight
            labels: [closeButton.label, shareButton.label]
            GhostButton {
                id: closeButton
                objectName: "statsCardClose"
                expand: true
                label: (KitTexts.revision, KitTexts.text("commonClose"))
                onTapped: SheetStack.dismiss(root.sheetId)
            }
            AccentButton {
                id: shareButton
                objectName: "statsCardShare"
                expand: true
                label: root.card ? root.card.shareLabel : ""
                onTapped: if (root.card) root.card.share(picture)
            }
        }
    }
}
