import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Finds someone by their handle and sends them a friend request.
SheetShell {
    id: root
    objectName: "addFriendSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property AddFriendState adding: props.adding || null

    Connections {
        target: root.adding
        function onSent() {
            SheetStack.close(root.sheetId, null)
            ToastQueue.showPyloToast(KitTexts.text("toastRequestSent"))
        }
        function onFailed(message) {
            KitDialogs.showPyloError((KitTexts.revision, KitTexts.text("errTitleFriends")), { message: message })
        }
    }

    // A handle passed in is looked up at once.
    Component.onCompleted: if (adding && adding.startHandle.length > 0) adding.search(adding.startHandle)
    onAddingChanged: if (adding && adding.startHandle.length > 0 && !adding.searched) adding.search(adding.startHandle)

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("scAddFriend"))
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SectionLabel {
            Layout.topMargin: 14
            Layout.bottomMargin: 6
            text: (KitTexts.revision, KitTexts.text("pfTheirHandle"))
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            PyloTextField {
                id: handleField
                objectName: "addFriendHandle"
                Layout.fillWidth: true
                text: root.adding ? root.adding.startHandle : ""
                placeholderText: "friendname"
                leftPadding: 28
                focus: root.adding !== null && root.adding.startHandle.length === 0
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLowercase
                Accessible.name: (KitTexts.revision, KitTexts.text("pfTheirHandle"))
                onTextEdited: if (root.adding) text = root.adding.handleInput(text)
                onAccepted: if (root.adding) root.adding.search(text)
                Text {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "@"
                    font: handleField.font
                    color: root.paint.tertiary
                }
            }
            GhostButton {
                objectName: "addFriendSearch"
                label: root.adding && root.adding.searching ? "…" : (KitTexts.revision, KitTexts.text("pfSearch"))
                onTapped: if (root.adding) root.adding.search(handleField.text)
            }
        }
        Text {
            objectName: "addFriendNobody"
            Layout.fillWidth: true
            Layout.topMargin: 14
            visible: root.adding !== null && root.adding.searched && !root.adding.searching && !root.adding.found
            text: root.adding && root.adding.lookupFailed ? KitTexts.text("pfHandleCheckFailed")
                                                          : (KitTexts.revision, KitTexts.text("pfNoSuchHandle"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.tertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            objectName: "addFriendFound"
            Layout.fillWidth: true
            Layout.topMargin: 14
            visible: root.adding !== null && root.adding.found
            spacing: 12
            ProfileAvatar {
                size: 44
                url: root.adding ? root.adding.foundPhotoUrl : ""
                initial: root.adding ? root.adding.foundInitial : "?"
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: root.adding ? root.adding.foundName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 15 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                Text {
                    Layout.fillWidth: true
                    text: root.adding ? "@" + root.adding.foundHandle : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
        }
        AccentButton {
            objectName: "addFriendSend"
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 8
            expand: true
            visible: root.adding !== null && root.adding.found
            label: (KitTexts.revision, KitTexts.text("pfSendRequest"))
            onTapped: root.adding.sendRequest()
        }
    }
}
