import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A media server's sign-in: the form while signed out, the server's rows while signed in.
// The password is never shown back; the sheet's state does the checking and the words.
SheetShell {
    id: root
    objectName: "mediaServerSheet"

    readonly property var server: sheetId > 0 ? (SheetStack.propertiesOf(sheetId).server || null) : null
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    // The saved address and username are filled in once; what is typed then stays.
    function fillSaved() {
        if (!root.server) return
        addressBox.text = root.server.savedAddress
        userBox.text = root.server.savedUser
    }
    onServerChanged: fillSaved()
    Component.onCompleted: fillSaved()

    Connections {
        target: root.server
        function onSignedIn(toast) {
            SheetStack.close(root.sheetId, null)
            ToastQueue.showPyloToast(toast)
        }
        function onSignedOut() {
            addressBox.text = ""
            userBox.text = ""
            passwordBox.text = ""
        }
    }

    // A labelled field of the form, its label above it.
    component FormField: ColumnLayout {
        property alias text: box.text
        property alias echoMode: box.echoMode
        property alias placeholder: box.placeholderText
        property string label
        property string fieldName
        signal submitted()
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 12
        spacing: 6
        Text {
            Layout.fillWidth: true
            text: parent.label
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.paint.secondary
        }
        PyloTextField {
            id: box
            objectName: parent.fieldName
            Layout.fillWidth: true
            fill: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8
            topPadding: 12
            bottomPadding: 12
            leftPadding: 16
            rightPadding: 16
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            Accessible.name: parent.label
            onAccepted: parent.submitted()
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.server ? root.server.title : ""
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
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 6
            Layout.bottomMargin: 8
            text: root.server ? root.server.body : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }

        // Signed in.
        SheetOption {
            objectName: "mediaServerAddress"
            visible: root.server !== null && root.server.connected
            Layout.fillWidth: true
            icon: "glyphs/broadcast.svg"
            label: root.server ? root.server.savedAddress : ""
            detail: root.server ? root.server.signedInAs : ""
        }
        SheetOption {
            objectName: "mediaServerRefresh"
            visible: root.server !== null && root.server.connected
            Layout.fillWidth: true
            icon: "glyphs/refresh.svg"
            label: root.server ? root.server.refreshLabel : ""
            detail: root.server ? root.server.summary : ""
            onPicked: root.server.refresh()
        }
        SheetOption {
            objectName: "mediaServerBrowse"
            visible: root.server !== null && root.server.browsable
            Layout.fillWidth: true
            icon: "glyphs/queue_music.svg"
            label: (KitTexts.revision, KitTexts.text("ssBrowseSongs"))
            onPicked: {
                const server = root.server
                SheetStack.close(root.sheetId, null)
                server.browse()
            }
        }
        Text {
            objectName: "mediaServerProblem"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            visible: root.server !== null && root.server.connected && text !== ""
            text: root.server ? root.server.problem : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        GhostButton {
            objectName: "mediaServerDisconnect"
            visible: root.server !== null && root.server.connected
            Layout.leftMargin: 24
            Layout.topMargin: 16
            label: (KitTexts.revision, KitTexts.text("commonDisconnect"))
            onTapped: root.server.disconnect()
        }

        // Signed out.
        FormField {
            id: addressBox
            visible: root.server !== null && !root.server.connected
            fieldName: "mediaServerAddressField"
            label: (KitTexts.revision, KitTexts.text("ssServer"))
            placeholder: root.server ? root.server.addressHint : ""
            onSubmitted: root.connectTyped()
        }
        FormField {
            id: userBox
            visible: root.server !== null && !root.server.connected
            fieldName: "mediaServerUserField"
            label: (KitTexts.revision, KitTexts.text("ssUsername"))
            onSubmitted: root.connectTyped()
        }
        FormField {
            id: passwordBox
            visible: root.server !== null && !root.server.connected
            fieldName: "mediaServerPasswordField"
            label: (KitTexts.revision, KitTexts.text("ssPassword"))
            echoMode: TextInput.Password
            onSubmitted: root.connectTyped()
        }
        Text {
            objectName: "mediaServerMessage"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 10
            visible: root.server !== null && !root.server.connected && text !== ""
            text: root.server ? root.server.message : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        AccentButton {
            objectName: "mediaServerConnect"
            visible: root.server !== null && !root.server.connected
            Layout.leftMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            label: root.server ? root.server.connectLabel : ""
            onTapped: root.connectTyped()
        }
    }

    function connectTyped() {
        if (root.server) root.server.connectTo(addressBox.text, userBox.text, passwordBox.text)
    }
}
