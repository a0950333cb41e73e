import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The editing and managing actions of a song, stacked on its menu sheet.
SheetShell {
    id: root
    objectName: "editSongSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property EditSongSheetState edit: view.state
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7

    EditSongSheetView {
        id: view
        sheetId: root.sheetId
        trackId: root.props.trackId || ""
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        visible: root.edit !== null

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            spacing: 12
            ArtTile {
                size: 36
                radius: PyloRadius.chip
                coverPath: root.edit ? root.edit.coverPath : ""
                coverUrl: root.edit ? root.edit.coverUrl : ""
                gradientStart: root.edit ? root.edit.gradientStart : "transparent"
                gradientEnd: root.edit ? root.edit.gradientEnd : "transparent"
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: (KitTexts.revision, KitTexts.text("sgEditSong"))
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: root.edit ? root.edit.title : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: root.paint.secondary
                }
            }
        }

        Repeater {
            model: root.edit ? root.edit.rows : []
            delegate: Loader {
                required property var modelData
                Layout.fillWidth: true
                sourceComponent: modelData.divider ? line : option
                Component {
                    id: line
                    PyloDivider { indent: 24; vertical: 8 }
                }
                Component {
                    id: option
                    SongSheetRow {
                        row: modelData
                        onPicked: root.edit.choose(modelData.action)
                    }
                }
            }
        }
        Item { Layout.preferredHeight: 8 }
    }
}
