import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Edits the public profile: the avatar, the name, the handle, the status and the bio.
SheetShell {
    id: root
    objectName: "profileEditSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property ProfileSheetState profile: props.profile || null

    Connections {
        target: root.profile
        function onDone() { SheetStack.close(root.sheetId, null) }
        function onFailed(message) {
            KitDialogs.showPyloError((KitTexts.revision, KitTexts.text("errTitleProfile")), { message: message })
        }
    }

    component Label: SectionLabel {
        Layout.topMargin: 14
        Layout.bottomMargin: 6
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("pfProfile"))
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 14
            spacing: 12
            ProfileAvatar {
                size: 56
                url: root.profile ? root.profile.photoUrl : ""
                initial: root.profile ? root.profile.initial : "?"
            }
            GhostButton {
                objectName: "editRemovePhoto"
                visible: root.profile !== null && root.profile.hasOwnPhoto
                label: (KitTexts.revision, KitTexts.text("commonRemove"))
                onTapped: root.profile.removePhoto()
            }
        }
        Label { text: (KitTexts.revision, KitTexts.text("pfDisplayName")) }
        PyloTextField {
            id: nameField
            objectName: "editName"
            Layout.fillWidth: true
            text: root.profile ? root.profile.displayName : ""
            placeholderText: (KitTexts.revision, KitTexts.text("pfHowFriendsSee"))
            Accessible.name: (KitTexts.revision, KitTexts.text("pfDisplayName"))
        }
        Label { text: (KitTexts.revision, KitTexts.text("secHandle")) }
        PyloTextField {
            id: handleField
            objectName: "editHandle"
            Layout.fillWidth: true
            text: root.profile ? root.profile.handle : ""
            placeholderText: "yourname"
            leftPadding: 28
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
        Label { text: (KitTexts.revision, KitTexts.text("secStatus")) }
        PyloTextField {
            id: statusField
            objectName: "editStatus"
            Layout.fillWidth: true
            text: root.profile ? root.profile.status : ""
            placeholderText: (KitTexts.revision, KitTexts.text("pfStatusHint"))
            Accessible.name: (KitTexts.revision, KitTexts.text("secStatus"))
        }
        Label { text: (KitTexts.revision, KitTexts.text("secBio")) }
        // Up to three lines; the kit has no many-line field of its own.
        TextArea {
            id: bioField
            objectName: "editBio"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(implicitHeight, 3 * font.pixelSize * 1.4 + 20)
            text: root.profile ? root.profile.bio : ""
            placeholderText: (KitTexts.revision, KitTexts.text("pfBioHint"))
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.text
            placeholderTextColor: root.paint.placeholder
            selectionColor: PyloContext.accent
            selectedTextColor: root.paint.onAccent
            padding: 10
            leftPadding: 12
            background: Rectangle { radius: PyloRadius.control; color: root.paint.fill8 }
            Accessible.role: Accessible.EditableText
            Accessible.name: (KitTexts.revision, KitTexts.text("secBio"))
        }
        AccentButton {
            objectName: "editSave"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            expand: true
            label: root.profile && root.profile.busy ? KitTexts.text("pfSaving") : (KitTexts.revision, KitTexts.text("commonSave"))
            onTapped: if (root.profile) root.profile.save(nameField.text, handleField.text, statusField.text, bioField.text)
        }
    }
}
