import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The deck picker: the songs that are files on this device, in the library's order; a tap
// loads one into the deck.
SheetShell {
    id: root
    objectName: "djDeckPicker"
    scrollable: false
    heightFactor: 0.7

    property DjScreenState dj
    property bool deckA: true
    readonly property var paint: PyloThemeScope.colours
    readonly property var rows: dj ? dj.pickerRows() : []
    signal chooseFolders()

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: root.dj ? (KitTexts.revision, root.dj.pickerTitle(root.deckA)) : ""
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ListView {
            objectName: "djPickerList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, (root.Window.window ? root.Window.window.height : 800) * 0.55)
            visible: root.rows.length > 0
            clip: true
            model: root.rows
            delegate: Pressable {
                required property var modelData
                required property int index
                width: ListView.view.width
                implicitHeight: 54
                semanticLabel: modelData.title
                onTapped: {
                    SheetStack.close(root.sheetId, true)
                    root.dj.loadPicked(root.deckA, index)
                }
                RowLayout {
                    anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                    spacing: 12
                    ArtTile {
                        size: 38
                        coverPath: modelData.artPath
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            Layout.fillWidth: true
                            text: modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 14 * PyloKit.textScale
                            color: root.paint.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: modelData.artist
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12 * PyloKit.textScale
                            color: root.paint.secondary
                        }
                    }
                }
            }
        }
        EmptyState {
            objectName: "djNoLocalSongs"
            Layout.fillWidth: true
            Layout.preferredHeight: 320
            visible: root.rows.length === 0
            icon: "glyphs/ml_library.svg"
            title: (KitTexts.revision, KitTexts.text("djNoLocalSongs"))
            body: (KitTexts.revision, KitTexts.text("djNeedRealFiles"))
            actionLabel: (KitTexts.revision, KitTexts.text("libChooseFolders"))
            action: function() {
                SheetStack.close(root.sheetId, true)
                root.chooseFolders()
            }
        }
    }
}
