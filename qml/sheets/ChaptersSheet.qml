import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The chapters of the episode playing, the one playing when the sheet opened marked; a tap
// goes to a chapter's start.
SheetShell {
    id: root
    objectName: "chaptersSheet"

    readonly property ChaptersSheetState chapters: view.chapters
    readonly property var paint: PyloThemeScope.colours
    // Wide enough for the longest start time on one line.
    readonly property real timeWidth: {
        let widest = 52
        const rows = root.chapters ? root.chapters.chapters : []
        for (let i = 0; i < rows.length; ++i) {
            metrics.text = rows[i].time
            widest = Math.max(widest, metrics.advanceWidth + 8)
        }
        return widest
    }

    heightFactor: 0.7

    ChaptersSheetView { id: view }

    TextMetrics {
        id: metrics
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("pcChapters"))
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flickable {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: Math.min(list.implicitHeight, Math.max(120, root.windowHeight * 0.7 - 80))
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: list
                width: parent.width
                Repeater {
                    model: root.chapters ? root.chapters.chapters : []
                    delegate: Pressable {
                        required property var modelData
                        required property int index
                        objectName: "chapter_" + index
                        width: list.width
                        height: Math.max(48, chapterTitle.implicitHeight + 16)
                        semanticLabel: modelData.title
                        Accessible.description: modelData.time
                        onTapped: {
                            root.chapters.pick(index)
                            SheetStack.close(root.sheetId, undefined)
                        }
                        Row {
                            x: 24
                            width: parent.width - 48
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            RemoteArt {
                                visible: modelData.image !== ""
                                url: modelData.image
                                size: 34
                                radius: PyloRadius.control
                            }
                            Text {
                                width: root.timeWidth
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.time
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: modelData.current ? PyloContext.accentText : root.paint.tertiary
                                Accessible.ignored: true
                            }
                            Text {
                                id: chapterTitle
                                width: parent.width - root.timeWidth - 16 - (modelData.image !== "" ? 42 : 0)
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                lineHeight: 1.3
                                font.pixelSize: 14
                                font.weight: modelData.current ? Font.DemiBold : Font.Medium
                                color: modelData.current ? PyloContext.accentText : root.paint.text
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }
}
