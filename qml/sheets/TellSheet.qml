import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Tell the developers: exactly what will be sent, the user's words and the screenshot choice;
// signed out, the report is copied into the feedback form instead.
SheetShell {
    id: root
    objectName: "tellSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property TellSheetState tell: props.tell || null
    readonly property var paint: PyloThemeScope.colours

    Connections {
        target: root.tell
        function onFinished(result) {
            if (result === undefined) SheetStack.dismiss(root.sheetId)
            else SheetStack.close(root.sheetId, result)
        }
    }

    component Fact: ColumnLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Layout.bottomMargin: value.length > 0 ? 12 : 0
        visible: value.length > 0
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value
        Text {
            text: parent.label
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: root.paint.tertiary
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            text: parent.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 14
            color: root.paint.text
            Accessible.ignored: true
        }
    }

    component SmallLine: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        lineHeight: 1.45
        font.pixelSize: 12
        color: root.paint.secondary
    }

    ColumnLayout {
        x: 24
        y: 8
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.tell ? (KitTexts.revision, root.tell.title) : ""
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SmallLine {
            Layout.topMargin: 6
            Layout.bottomMargin: 12
            text: root.tell ? (KitTexts.revision, root.tell.intro) : ""
        }

        ColumnLayout {
            visible: root.tell !== null && root.tell.topic === ""
            Layout.fillWidth: true
            Layout.leftMargin: -24
            Layout.rightMargin: -24
            spacing: 0
            SheetOption {
                objectName: "td.bug"
                Layout.fillWidth: true
                icon: "glyphs/bug.svg"
                label: (KitTexts.revision, KitTexts.text("tdBug"))
                detail: (KitTexts.revision, KitTexts.text("tdBugSub"))
                onPicked: root.tell.chooseTopic("bug")
            }
            SheetOption {
                objectName: "td.idea"
                Layout.fillWidth: true
                icon: "glyphs/light_bulb.svg"
                label: (KitTexts.revision, KitTexts.text("tdIdea"))
                detail: (KitTexts.revision, KitTexts.text("tdIdeaSub"))
                onPicked: root.tell.chooseTopic("idea")
            }
            SmallLine {
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                text: (KitTexts.revision, KitTexts.text("tdAiLine"))
            }
        }

        BusyIndicator {
            visible: root.tell !== null && root.tell.topic !== "" && !root.tell.ready
            running: visible
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Accessible.ignored: true
        }

        ColumnLayout {
            id: contents
            visible: root.tell !== null && root.tell.topic !== "" && root.tell.ready
            Layout.fillWidth: true
            spacing: 0

            Fact {
                label: (KitTexts.revision, KitTexts.text("tdTried"))
                value: root.tell ? root.tell.tried : ""
            }
            Fact {
                label: (KitTexts.revision, KitTexts.text("tdWrong"))
                value: root.tell ? root.tell.wrong : ""
            }

            Text {
                text: root.tell ? (KitTexts.revision, root.tell.noteLabel) : ""
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: root.paint.tertiary
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 12
                readonly property real line: note.font.pixelSize * 1.4
                implicitHeight: Math.min(Math.max(note.contentHeight, 3 * line), 8 * line) + 20
                radius: PyloRadius.control
                color: root.paint.fill8
                Flickable {
                    id: noteScroll
                    anchors { fill: parent; margins: 10 }
                    contentHeight: note.contentHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    TextEdit {
                        id: note
                        objectName: "td.note"
                        width: noteScroll.width
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: 14
                        color: root.paint.text
                        focus: contents.visible
                        Accessible.role: Accessible.EditableText
                        Accessible.name: root.tell ? root.tell.noteLabel : ""
                        Accessible.description: hint.text
                        onTextChanged: {
                            if (length > 1000) remove(1000, length)
                            if (root.tell) root.tell.setNote(text)
                        }
                        onCursorRectangleChanged: {
                            if (cursorRectangle.y + cursorRectangle.height > noteScroll.contentY + noteScroll.height)
                                noteScroll.contentY = cursorRectangle.y + cursorRectangle.height - noteScroll.height
                            else if (cursorRectangle.y < noteScroll.contentY)
                                noteScroll.contentY = cursorRectangle.y
                        }
                        Text {
                            id: hint
                            visible: note.text === ""
                            width: parent.width
                            text: root.tell ? (KitTexts.revision, root.tell.noteHint) : ""
                            wrapMode: Text.Wrap
                            font: note.font
                            color: root.paint.tertiary
                        }
                    }
                }
            }

            Fact {
                label: (KitTexts.revision, KitTexts.text("tdApp"))
                value: root.tell ? root.tell.appFact : ""
            }
            Fact {
                label: (KitTexts.revision, KitTexts.text("tdDevice"))
                value: root.tell ? root.tell.deviceFact : ""
            }
            Fact {
                label: (KitTexts.revision, KitTexts.text("tdSong"))
                value: root.tell ? root.tell.songFact : ""
            }

            RowLayout {
                visible: root.tell !== null && root.tell.hasShot && root.tell.signedIn
                Layout.fillWidth: true
                Layout.bottomMargin: 14
                spacing: 14
                Rectangle {
                    objectName: "td.shot"
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: Math.min(160, shot.status === Image.Ready ? 96 * shot.implicitHeight / Math.max(1, shot.implicitWidth) : 160)
                    radius: PyloRadius.control
                    color: "transparent"
                    border.color: root.paint.edge
                    opacity: root.tell && root.tell.shotOn ? 1 : 0.35
                    clip: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: (KitTexts.revision, KitTexts.text("tdShotTitle"))
                    Image {
                        id: shot
                        anchors { fill: parent; margins: 1 }
                        source: root.tell ? root.tell.shotSource : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("tdShotTitle"))
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: root.paint.tertiary
                    }
                    SmallLine {
                        text: root.tell && root.tell.shotOn ? (KitTexts.revision, KitTexts.text("tdShotOn"))
                                                            : (KitTexts.revision, KitTexts.text("tdShotOff"))
                    }
                    ToolbarLink {
                        objectName: "td.shotToggle"
                        semanticLabel: shotToggle.text
                        onTapped: root.tell.toggleShot()
                        Text {
                            id: shotToggle
                            text: root.tell && root.tell.shotOn ? (KitTexts.revision, KitTexts.text("tdShotRemove"))
                                                                : (KitTexts.revision, KitTexts.text("tdShotAdd"))
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: PyloContext.accentText
                        }
                    }
                }
            }

            ColumnLayout {
                visible: root.tell !== null && root.tell.signedIn
                Layout.fillWidth: true
                spacing: 0
                AccentButton {
                    objectName: "td.send"
                    Layout.fillWidth: true
                    expand: true
                    enabled: root.tell !== null && root.tell.canSend
                    label: (KitTexts.revision, KitTexts.text("a11ySend"))
                    onTapped: root.tell.send()
                }
                SmallLine {
                    Layout.topMargin: 8
                    text: root.tell ? (KitTexts.revision, root.tell.sendLine) : ""
                }
                SmallLine {
                    Layout.topMargin: 6
                    text: (KitTexts.revision, KitTexts.text("tdAiLine"))
                }
            }
            ColumnLayout {
                visible: root.tell !== null && !root.tell.signedIn
                Layout.fillWidth: true
                spacing: 0
                SmallLine {
                    text: (KitTexts.revision, KitTexts.text("tdSignedOut"))
                }
                GhostButton {
                    objectName: "td.copy"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    expand: true
                    label: (KitTexts.revision, KitTexts.text("tdCopyToForm"))
                    onTapped: root.tell.copyToForm()
                }
            }
        }
        Item { Layout.preferredHeight: 24 }
    }
}
