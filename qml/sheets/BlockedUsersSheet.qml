import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The people the user blocked, each with an unblock button.
SheetShell {
    id: root
    objectName: "blockedUsersSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property BlockedUsersState blocked: props.blocked || null

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("blkBlockedUsers"))
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: (KitTexts.revision, KitTexts.text("blkBlockedUsersSub"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "blockedNobody"
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 8
            visible: root.blocked !== null && root.blocked.count === 0
            text: (KitTexts.revision, KitTexts.text("blkNoneBlocked"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.tertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            objectName: "blockedRows"
            model: root.blocked
            delegate: RowLayout {
                id: blockedRow
                required property string uid
                required property string title
                required property string handleLine
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 12
                Accessible.role: Accessible.ListItem
                Accessible.name: title
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "blockedTitle"
                        Layout.fillWidth: true
                        text: blockedRow.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 15 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: root.paint.text
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: blockedRow.handleLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.secondary
                    }
                }
                GhostButton {
                    objectName: "unblockPerson"
                    label: (KitTexts.revision, KitTexts.text("blkUnblock"))
                    onTapped: root.blocked.unblock(blockedRow.uid)
                }
            }
        }
        Item { Layout.preferredHeight: 8 }
    }
}
