import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Scrobbling: the ListenBrainz token (pasted, checked and saved, or disconnected), the switch,
// what waits to be sent, and Last.fm's approval in the browser.
SheetShell {
    id: root
    objectName: "scrobbleSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property ScrobbleSheetState scrobble: props.scrobble || null
    readonly property var paint: PyloThemeScope.colours

    Connections {
        target: root.scrobble
        function onFinished() { SheetStack.close(root.sheetId, null) }
        function onApprovalAsked() {
            KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("sbLastFmApproved")),
                                       KitTexts.text("sbLastFmApproveBody"), KitTexts.text("sbLastFmApproveTitle"),
                                       function (yes) { if (root.scrobble) root.scrobble.approved(yes === true) })
        }
    }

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
            text: (KitTexts.revision, KitTexts.text("sbScrobbling"))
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
            text: (KitTexts.revision, KitTexts.text("sbWhatItIs"))
        }
        Rectangle {
            objectName: "scrobbleConnectedAs"
            Layout.fillWidth: true
            Layout.topMargin: 14
            visible: root.scrobble !== null && root.scrobble.configured && root.scrobble.connectedAs !== ""
            implicitHeight: connectedText.implicitHeight + 20
            radius: PyloRadius.tile
            color: root.paint.fill8
            Accessible.role: Accessible.StaticText
            Accessible.name: connectedText.text
            KitGlyph {
                id: tick
                glyph: "glyphs/check.svg"
                size: 16
                color: PyloContext.accent
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            }
            Text {
                id: connectedText
                anchors { left: tick.right; leftMargin: 8; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: root.scrobble ? root.scrobble.connectedAs : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.text
            }
        }
        PyloSwitchRow {
            objectName: "scrobbleSwitch"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: root.scrobble !== null && root.scrobble.configured
            value: root.scrobble !== null && root.scrobble.enabled
            label: (KitTexts.revision, KitTexts.text("sbScrobbleWhatIPlay"))
            toggle: function () { root.scrobble.toggleEnabled() }
            // Its width comes from the column; its texts wrap inside it.
            implicitWidth: switchMark.implicitWidth
            implicitHeight: Math.max(switchText.implicitHeight, switchMark.implicitHeight) + 16
            Text {
                id: switchText
                anchors { left: parent.left; right: switchMark.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: (KitTexts.revision, KitTexts.text("sbScrobbleWhatIPlay"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 15 * PyloKit.textScale
                color: root.paint.text
            }
            PyloSwitch {
                id: switchMark
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: root.scrobble !== null && root.scrobble.enabled
            }
        }
        Line {
            objectName: "scrobbleWaiting"
            visible: root.scrobble !== null && root.scrobble.configured
            text: root.scrobble ? root.scrobble.waitingLine : ""
        }
        Line {
            objectName: "scrobbleLastError"
            Layout.topMargin: 4
            visible: text !== ""
            text: root.scrobble ? root.scrobble.lastError : ""
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 18
            text: (KitTexts.revision, KitTexts.text("sbUserToken"))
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
                id: tokenField
                objectName: "scrobbleTokenField"
                Layout.fillWidth: true
                text: root.scrobble ? root.scrobble.initialToken : ""
                placeholderText: (KitTexts.revision, KitTexts.text("sbPasteFromProfile"))
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                topPadding: 12
                bottomPadding: 12
                leftPadding: 16
                rightPadding: 16
                Accessible.name: (KitTexts.revision, KitTexts.text("sbUserToken"))
                Component.onCompleted: forceActiveFocus()
                onAccepted: root.save()
            }
            GhostButton {
                objectName: "scrobblePaste"
                label: (KitTexts.revision, KitTexts.text("cmnPaste"))
                onTapped: {
                    const text = root.scrobble.paste()
                    if (text !== "") {
                        tokenField.text = text
                        tokenField.cursorPosition = text.length
                    }
                }
            }
        }
        Line {
            objectName: "scrobbleError"
            Layout.topMargin: 8
            visible: text !== ""
            text: root.scrobble ? root.scrobble.error : ""
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        GhostButton {
            objectName: "scrobbleWhereToken"
            Layout.topMargin: 12
            label: (KitTexts.revision, KitTexts.text("sbWhereToken"))
            onTapped: root.scrobble.openTokenPage()
        }
        // Last.fm only where this build carries its key.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 18
            spacing: 10
            visible: root.scrobble !== null && root.scrobble.lastFmAvailable
            PyloDivider { Layout.fillWidth: true }
            Line {
                objectName: "scrobbleLastFmLine"
                text: root.scrobble ? root.scrobble.lastFmLine : ""
            }
            GhostButton {
                objectName: "scrobbleLastFmDisconnect"
                visible: root.scrobble !== null && root.scrobble.lastFmConnected
                label: (KitTexts.revision, KitTexts.text("sbLastFmDisconnect"))
                onTapped: root.scrobble.disconnectLastFm()
            }
            AccentButton {
                objectName: "scrobbleLastFmConnect"
                visible: root.scrobble !== null && !root.scrobble.lastFmConnected
                enabled: root.scrobble !== null && !root.scrobble.connecting
                label: (KitTexts.revision, root.scrobble && root.scrobble.connecting ? KitTexts.text("sbChecking")
                                                                                     : KitTexts.text("sbLastFmConnect"))
                onTapped: root.scrobble.connectLastFm()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            spacing: 8
            GhostButton {
                objectName: "scrobbleDisconnect"
                visible: root.scrobble !== null && root.scrobble.hasToken
                label: (KitTexts.revision, KitTexts.text("commonDisconnect"))
                onTapped: root.scrobble.disconnect()
            }
            AccentButton {
                objectName: "scrobbleSave"
                Layout.fillWidth: true
                enabled: root.scrobble !== null && !root.scrobble.saving
                label: (KitTexts.revision, root.scrobble && root.scrobble.saving ? KitTexts.text("sbChecking")
                                                                                 : KitTexts.text("sbSaveToken"))
                onTapped: root.save()
            }
        }
    }

    function save() {
        if (root.scrobble && !root.scrobble.saving) root.scrobble.save(tokenField.text)
    }
}
