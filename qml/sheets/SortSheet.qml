import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The sort choice of songs, albums or artists as a sheet: the direction switch keeps the
// sheet open, a key closes it.
SheetShell {
    id: root
    objectName: "sortSheet"

    // "songs", "albums" or "artists"; a songs sheet works on the named view ("library", "search", "picker").
    property string kind: "songs"
    property string view: "library"
    readonly property SortChoices choices: sortView.choices

    SortView { id: sortView; kind: root.kind; view: root.view }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Flow {
            id: head
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            spacing: 8
            // Title and switch share the line while at least 16 px stay between them.
            readonly property bool fits: title.implicitWidth + 16 + dirs.implicitWidth <= width

            Text {
                id: title
                width: head.fits ? head.width - dirs.implicitWidth - head.spacing : head.width
                text: root.choices ? root.choices.title : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 17 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                id: dirs
                implicitWidth: dirRow.implicitWidth + 8
                implicitHeight: dirRow.implicitHeight + 8
                width: implicitWidth
                height: implicitHeight
                radius: PyloRadius.thumb
                color: root.paint.fill8
                Row {
                    id: dirRow
                    x: 4
                    y: 4
                    PyloChip {
                        objectName: "sortSheetAsc"
                        label: (KitTexts.revision, KitTexts.text("soAsc"))
                        dense: true
                        exclusive: true
                        announceSelected: true
                        selected: root.choices !== null && !root.choices.descending
                        onTapped: root.choices.setDescending(false)
                    }
                    PyloChip {
                        objectName: "sortSheetDesc"
                        label: (KitTexts.revision, KitTexts.text("soDesc"))
                        dense: true
                        exclusive: true
                        announceSelected: true
                        selected: root.choices !== null && root.choices.descending
                        onTapped: root.choices.setDescending(true)
                    }
                }
            }
        }

        Repeater {
            model: root.choices ? root.choices.labels : []
            delegate: SheetOption {
                required property int index
                required property string modelData
                objectName: "sortSheetKey" + index
                Layout.fillWidth: true
                label: modelData
                exclusive: true
                selected: root.choices.currentIndex === index
                trailing: selected ? checkMark : null
                onPicked: {
                    root.choices.pick(index)
                    SheetStack.close(root.sheetId, undefined)
                }
            }
        }
    }

    Component {
        id: checkMark
        SheetCheck {}
    }
}
