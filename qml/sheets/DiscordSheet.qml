import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The chat presence's own application: the user's application id, checked as it is typed,
// saved, or dropped for the program's own.
SheetShell {
    id: root
    objectName: "discordSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property DiscordSheetState presence: props.presence || null
    readonly property var paint: PyloThemeScope.colours
    readonly property string typed: idField.text

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13 * PyloKit.textScale
        color: root.paint.secondary
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("dcOwnTitle"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Line {
            Layout.topMargin: 6
            text: root.presence ? root.presence.body : ""
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: (KitTexts.revision, KitTexts.text("dcAppId"))
            textFormat: Text.PlainText
            font.pixelSize: 13 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: root.paint.text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            PyloTextField {
                id: idField
                objectName: "discordIdField"
                Layout.fillWidth: true
                text: root.presence ? root.presence.savedId : ""
                placeholderText: "1234567890123456789"
                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                topPadding: 12
                bottomPadding: 12
                leftPadding: 16
                rightPadding: 16
                Accessible.name: (KitTexts.revision, KitTexts.text("dcAppId"))
            }
            GhostButton {
                objectName: "discordPaste"
                label: (KitTexts.revision, KitTexts.text("cmnPaste"))
                onTapped: {
                    const text = root.presence.paste()
                    if (text !== "") idField.text = text
                }
            }
        }
        GhostButton {
            objectName: "discordWhereId"
            Layout.topMargin: 12
            label: (KitTexts.revision, KitTexts.text("dcWhereId"))
            onTapped: root.presence.openPortal()
        }
        Line {
            Layout.topMargin: 12
            text: (KitTexts.revision, KitTexts.text("dcSetupSteps"))
        }
        Line {
            objectName: "discordBadId"
            Layout.topMargin: 10
            visible: root.presence !== null && root.presence.badId(root.typed)
            text: (KitTexts.revision, KitTexts.text("dcBadId"))
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        AccentButton {
            objectName: "discordSaveId"
            Layout.fillWidth: true
            Layout.topMargin: 14
            visible: root.presence !== null && (root.presence.savedId, root.presence.canSave(root.typed))
            label: (KitTexts.revision, KitTexts.text("dcSaveId"))
            onTapped: root.presence.save(root.typed)
        }
        GhostButton {
            objectName: "discordUsePylo"
            Layout.topMargin: 10
            visible: root.presence !== null && root.presence.offersBuiltIn
            label: (KitTexts.revision, KitTexts.text("dcUsePylo"))
            onTapped: {
                idField.text = ""
                root.presence.useBuiltIn()
            }
        }
        Line {
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("dcPrivacy"))
        }
    }
}
