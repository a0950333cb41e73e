import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One health issue of the library tools: its label, how many songs have it, every one of them
// with its cover, and for missing tags the way to fill them in. A song opens its menu.
SheetShell {
    id: root
    objectName: "healthIssueSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property LibraryToolsState tools: props.tools || null
    readonly property var issue: tools ? tools.issue : ({})
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7
    scrollable: false

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.issue.title || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "healthIssueCount"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 3
            text: root.issue.countText || ""
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.paint.secondary
        }
        AccentButton {
            objectName: "healthIssueFill"
            Layout.leftMargin: 24
            Layout.topMargin: 12
            visible: (root.issue.fill || "") !== ""
            label: root.issue.fill || ""
            onTapped: {
                const tools = root.tools
                SheetStack.dismiss(root.sheetId)
                tools.fillIssue()
            }
        }
        ListView {
            objectName: "healthIssueSongs"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.preferredHeight: Math.max(120, root.cap - 160)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.tools ? root.tools.issueSongs : null
            delegate: Pressable {
                id: song
                required property string trackId
                required property string title
                required property string artist
                required property string coverPath
                required property string coverUrl
                required property color gradientStart
                required property color gradientEnd
                width: ListView.view.width
                height: 54
                pressedScale: 0.985
                semanticLabel: title
                Accessible.role: Accessible.Button
                onTapped: TrackMenus.showSongMenuSheet(song, song.trackId)
                RowLayout {
                    anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                    spacing: 12
                    ArtTile {
                        size: 38
                        coverPath: song.coverPath
                        coverUrl: song.coverUrl
                        gradientStart: song.gradientStart
                        gradientEnd: song.gradientEnd
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        ToolsLine { text: song.title; elide: Text.ElideRight; maximumLineCount: 1 }
                        ToolsLine { text: song.artist; color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale; elide: Text.ElideRight; maximumLineCount: 1 }
                    }
                }
            }
        }
    }
}
