import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Deletes the account: what goes, the typed word that arms the button, the run's steps with
// the songs' progress, and the sentence of a run that stopped, which can be run again.
PyloDialog {
    id: root
    objectName: "deleteAccountSheet"

    property int sheetId: 0
    readonly property var sheet: SheetStack.propertiesOf(sheetId).sheet || null
    readonly property bool running: root.sheet !== null && root.sheet.running

    width: 420
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    Connections {
        target: root.sheet
        function onFinished() { SheetStack.close(root.sheetId, null) }
    }

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: root.paint.secondary
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            id: heading
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text(root.running ? "sheetDeleting" : "sheetDeleteAccount"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: !root.running
            spacing: 4
            Line { Layout.topMargin: 10; text: (KitTexts.revision, KitTexts.text("daRemovesPermanently")) }
            Repeater {
                model: ["daProfileHandle", "daCloudSongs", "daSharedPlaylists", "daFriendships", "daSharedHistory", "daTheAccount"]
                Line {
                    required property string modelData
                    Layout.leftMargin: 12
                    text: "• " + (KitTexts.revision, KitTexts.text(modelData))
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 10
                implicitHeight: untouched.implicitHeight + 20
                radius: PyloRadius.control
                color: root.paint.fill8
                Line {
                    id: untouched
                    x: 10
                    y: 10
                    width: parent.width - 20
                    text: (KitTexts.revision, KitTexts.text("daPhoneUntouched"))
                }
            }
            Line { Layout.topMargin: 10; text: root.sheet ? (KitTexts.revision, root.sheet.proofLine) : "" }
            Line { Layout.topMargin: 14; color: root.paint.text; text: (KitTexts.revision, KitTexts.text("daTypeDelete")) }
            PyloTextField {
                id: word
                objectName: "deleteAccountWord"
                Layout.fillWidth: true
                Layout.topMargin: 6
                placeholderText: "delete"
                fill: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8
                topPadding: 12
                bottomPadding: 12
                leftPadding: 16
                rightPadding: 16
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                Accessible.name: (KitTexts.revision, KitTexts.text("daTypeDelete"))
                onTextChanged: if (root.sheet) root.sheet.typed = text
                onAccepted: if (root.sheet) root.sheet.run()
            }
            Text {
                objectName: "deleteAccountError"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: text !== ""
                text: root.sheet ? root.sheet.errorText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.dangerText
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.running
            spacing: 6
            Line {
                objectName: "deleteAccountProgress"
                Layout.topMargin: 10
                color: root.paint.text
                text: root.sheet ? root.sheet.progress + "…" : ""
            }
            Rectangle {
                id: track
                Layout.fillWidth: true
                visible: root.sheet !== null && root.sheet.songsLine !== ""
                implicitHeight: 3
                radius: 1.5
                color: root.paint.fill8
                clip: true
                readonly property bool indeterminate: !root.sheet || root.sheet.songsShare < 0
                Rectangle {
                    height: parent.height
                    radius: 1.5
                    color: PyloContext.accent
                    width: track.indeterminate ? parent.width / 3 : parent.width * root.sheet.songsShare
                    NumberAnimation on x {
                        running: track.indeterminate && track.visible
                        from: -track.width / 3
                        to: track.width
                        duration: PyloMotion.ambient
                        loops: Animation.Infinite
                    }
                }
            }
            Line { visible: text !== ""; text: root.sheet ? root.sheet.songsLine : "" }
            Line { Layout.topMargin: 6; text: (KitTexts.revision, KitTexts.text("daStayHere")) }
        }
    }

    actions: Flow {
        width: parent ? parent.width : 0
        layoutDirection: Qt.RightToLeft
        spacing: 8
        visible: !root.running
        TextButton {
            objectName: "deleteAccountForGood"
            label: (KitTexts.revision, KitTexts.text("sheetDeleteForGood"))
            readonly property bool armed: root.sheet !== null && root.sheet.canDelete
            enabled: armed
            fillColor: armed ? root.paint.danger : Qt.alpha(root.paint.danger, 0.25)
            inkColor: armed ? root.paint.onDanger : root.paint.tertiary
            Accessible.role: Accessible.Button
            onTapped: root.sheet.run()
        }
        GhostButton {
            objectName: "deleteAccountKeep"
            label: (KitTexts.revision, KitTexts.text("sheetKeepAccount"))
            Accessible.role: Accessible.Button
            onTapped: SheetStack.close(root.sheetId, null)
        }
    }
}
