import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The notes of the builds the user has not installed, newest first, and the way to the site's
// download page. `card` is the update card's state.
SheetShell {
    id: root
    objectName: "updateNotesSheet"

    property UpdateCardState card
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.5
    scrollable: false

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.card ? root.card.notesTitle : ""
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: root.card ? root.card.line : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: Math.min(list.implicitHeight, root.windowHeight * 0.5 - 160)
            clip: true
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: list
                width: scroller.width
                spacing: 12
                Repeater {
                    model: root.card ? root.card.notes : []
                    delegate: ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            Layout.fillWidth: true
                            text: parent.modelData.heading
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            font.letterSpacing: 0.6
                            color: PyloContext.accentText
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        ChangelogBlocks {
                            Layout.fillWidth: true
                            rows: parent.modelData.blocks
                        }
                    }
                }
            }
            ScrollCue { flickable: scroller }
        }
        AccentButton {
            objectName: "updateNotesDownload"
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            expand: true
            label: root.card ? root.card.downloadLabel : ""
            onTapped: {
                root.card.openSite()
                SheetStack.close(root.sheetId, true)
            }
        }
    }
}
