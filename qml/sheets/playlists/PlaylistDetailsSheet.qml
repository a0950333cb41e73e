import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A playlist's cover, description and folder, edited as a copy and written on Save.
SheetShell {
    id: root
    objectName: "playlistDetailsSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property PlaylistDetailsState details: view.state
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    PlaylistDetailsView {
        id: view
        sheetId: root.sheetId
        playlistId: root.props.playlistId || 0
    }

    component Label: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.topMargin: 18
        Layout.bottomMargin: 8
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 12
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: root.paint.tertiary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        visible: root.details !== null

        Text {
            objectName: "playlistDetailsName"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.details ? root.details.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.family: root.paint.headingFamily
            font.pixelSize: 20
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            spacing: 12
            PlaylistArt {
                size: 74
                radius: PyloRadius.tile
                coverPath: root.details ? root.details.coverPath : ""
                hasTrack: root.details !== null && root.details.hasFirstTrack
                trackCoverPath: root.details ? root.details.firstCoverPath : ""
                trackCoverUrl: root.details ? root.details.firstCoverUrl : ""
                gradientStart: root.details ? root.details.gradientStart : "#555555"
                gradientEnd: root.details ? root.details.gradientEnd : "#333333"
            }
            GhostButton {
                objectName: "playlistDetailsCover"
                label: (KitTexts.revision, KitTexts.text(root.details && root.details.hasCover ? "pdChange" : "pdChooseCover"))
                onTapped: root.details.chooseCover()
            }
            GhostButton {
                objectName: "playlistDetailsRemoveCover"
                visible: root.details !== null && root.details.hasCover
                label: (KitTexts.revision, KitTexts.text("commonRemove"))
                onTapped: root.details.removeCover()
            }
        }
        Text {
            objectName: "playlistDetailsNoCover"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 10
            visible: root.details !== null && !root.details.hasCover
            text: (KitTexts.revision, KitTexts.text("pdNoCoverNote"))
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12
            color: root.paint.secondary
        }

        Label { text: (KitTexts.revision, KitTexts.text("secDescription")) }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            readonly property real line: field.font.pixelSize * 1.4
            implicitHeight: Math.min(Math.max(field.contentHeight, line), 3 * line) + 20
            radius: PyloRadius.control
            color: root.paint.fill8
            Flickable {
                id: fieldScroll
                anchors { fill: parent; margins: 10 }
                contentHeight: field.contentHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                TextEdit {
                    id: field
                    objectName: "playlistDetailsDescription"
                    width: fieldScroll.width
                    text: root.details ? root.details.description : ""
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font.pixelSize: 14
                    color: root.paint.text
                    Accessible.role: Accessible.EditableText
                    Accessible.name: hint.text
                    onTextChanged: if (root.details && root.details.description !== text) root.details.description = text
                    onCursorRectangleChanged: {
                        if (cursorRectangle.y + cursorRectangle.height > fieldScroll.contentY + fieldScroll.height)
                            fieldScroll.contentY = cursorRectangle.y + cursorRectangle.height - fieldScroll.height
                        else if (cursorRectangle.y < fieldScroll.contentY)
                            fieldScroll.contentY = cursorRectangle.y
                    }
                    Text {
                        id: hint
                        visible: field.text === ""
                        width: parent.width
                        text: (KitTexts.revision, KitTexts.text("pdWhatFor"))
                        wrapMode: Text.Wrap
                        font: field.font
                        color: root.paint.tertiary
                    }
                }
            }
        }

        Label { text: (KitTexts.revision, KitTexts.text("secFolder")) }
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 8
            Repeater {
                model: root.details ? root.details.folderChips : []
                delegate: PyloChip {
                    required property var modelData
                    objectName: "playlistFolderChip_" + modelData.kind
                    label: modelData.label
                    selected: modelData.selected
                    announceSelected: true
                    onTapped: {
                        if (modelData.kind === "none")
                            root.details.chooseNoFolder()
                        else if (modelData.kind === "new")
                            root.details.newFolder()
                        else
                            root.details.chooseFolder(modelData.name)
                    }
                }
            }
        }

        AccentButton {
            objectName: "playlistDetailsSave"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 24
            expand: true
            label: (KitTexts.revision, KitTexts.text("commonSave"))
            onTapped: root.details.save()
        }
    }
}
