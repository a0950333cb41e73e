import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Sets up the public profile: a unique handle and the name friends see.
PyloDialog {
    id: root
    objectName: "profileSetupSheet"

    property int sheetId: 0
    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property ProfileSheetState profile: props.profile || null

    Accessible.role: Accessible.Dialog
    Accessible.name: (KitTexts.revision, KitTexts.text("pfSetUpProfile"))

    Connections {
        target: root.profile
        function onDone() { SheetStack.close(root.sheetId, null) }
        function onFailed(message) {
            KitDialogs.showPyloError((KitTexts.revision, KitTexts.text("errTitleProfile")), { message: message })
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("pfSetUpProfile"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: (KitTexts.revision, KitTexts.text("pfHandleRules"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }
        SectionLabel {
            Layout.topMargin: 14
            Layout.bottomMargin: 6
            text: (KitTexts.revision, KitTexts.text("secHandle"))
        }
        PyloTextField {
            id: handleField
            objectName: "setupHandle"
            Layout.fillWidth: true
            placeholderText: "yourname"
            leftPadding: 28
            focus: true
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLowercase
            Accessible.name: (KitTexts.revision, KitTexts.text("secHandle"))
            onTextEdited: if (root.profile) text = root.profile.handleInput(text)
            Text {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "@"
                font: handleField.font
                color: root.paint.tertiary
            }
        }
        SectionLabel {
            Layout.topMargin: 14
            Layout.bottomMargin: 6
            text: (KitTexts.revision, KitTexts.text("pfDisplayName"))
        }
        PyloTextField {
            id: nameField
            objectName: "setupName"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            text: root.profile ? root.profile.accountName : ""
            placeholderText: (KitTexts.revision, KitTexts.text("pfHowFriendsSee"))
            Accessible.name: (KitTexts.revision, KitTexts.text("pfDisplayName"))
        }
    }

    actions: ButtonPair {
        width: parent.width
        labels: [KitTexts.text("cmnLater"), KitTexts.text("pfCreate")]
        GhostButton {
            objectName: "setupLater"
            weight: Font.DemiBold
            label: (KitTexts.revision, KitTexts.text("cmnLater"))
            onTapped: SheetStack.dismiss(root.sheetId)
        }
        AccentButton {
            objectName: "setupCreate"
            label: root.profile && root.profile.busy ? KitTexts.text("pfSaving") : (KitTexts.revision, KitTexts.text("pfCreate"))
            onTapped: if (root.profile) root.profile.create(nameField.text, handleField.text)
        }
    }
}
