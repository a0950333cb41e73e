import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the lyrics of the entry's song as text, one line per row, then each
// row timed with the stopwatch while the song plays. Nothing is stored before Save; back
// leaves without a question.
Rectangle {
    id: root
    objectName: "lyricsEditorScreen"

    property QtObject nav
    property QtObject entry

    readonly property LyricsEditorState editor: view.editor
    readonly property var paint: PyloThemeScope.colours

    color: paint.bg

    LyricsEditorView {
        id: view
        startInSync: root.entry !== null && root.entry.startInSync
        trackId: root.entry && root.entry.trackId !== undefined ? root.entry.trackId : ""
        onCloseRequested: if (root.nav) root.nav.pop()
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: 8

        RowLayout {
            id: header
            x: 12
            width: parent.width - 24
            height: 56
            PyloBackButton {
                objectName: "lyricsEditorBack"
                onTapped: if (root.nav) root.nav.pop()
            }
            Column {
                Layout.fillWidth: true
                Text {
                    text: (KitTexts.revision, KitTexts.text("menuEditLyrics"))
                    textFormat: Text.PlainText
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    text: root.editor ? root.editor.songLine : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: root.paint.secondary
                }
            }
            TextButton {
                objectName: "lyricsEditorSave"
                label: (KitTexts.revision, KitTexts.text("commonSave"))
                inkColor: PyloContext.accentText
                onTapped: root.editor.save()
            }
        }

        ButtonPair {
            id: modes
            anchors.top: header.bottom
            x: 16
            width: parent.width - 32
            labels: [(KitTexts.revision, KitTexts.text("leText")), (KitTexts.revision, KitTexts.text("leSyncTiming"))]
            TextButton {
                objectName: "lyricsEditorTextMode"
                label: (KitTexts.revision, KitTexts.text("leText"))
                fillColor: root.editor && !root.editor.timingMode ? PyloContext.accent : root.paint.fill8
                inkColor: root.editor && !root.editor.timingMode ? root.paint.onAccent : root.paint.secondary
                onTapped: root.editor.chooseMode(false)
            }
            TextButton {
                objectName: "lyricsEditorTimingMode"
                label: (KitTexts.revision, KitTexts.text("leSyncTiming"))
                fillColor: root.editor && root.editor.timingMode ? PyloContext.accent : root.paint.fill8
                inkColor: root.editor && root.editor.timingMode ? root.paint.onAccent : root.paint.secondary
                onTapped: root.editor.chooseMode(true)
            }
        }

        ColumnLayout {
            objectName: "lyricsEditorText"
            visible: root.editor !== null && !root.editor.timingMode
            anchors.top: modes.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 16
            width: parent.width - 32
            spacing: 10
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 4 * 14 * 1.6
                TextArea {
                    objectName: "lyricsEditorField"
                    text: root.editor ? root.editor.text : ""
                    placeholderText: (KitTexts.revision, KitTexts.text("leOneLinePerRow"))
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 14
                    color: root.paint.text
                    placeholderTextColor: root.paint.tertiary
                    selectionColor: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35)
                    selectedTextColor: root.paint.text
                    padding: 12
                    background: Rectangle {
                        radius: PyloRadius.control
                        color: root.paint.fill8
                    }
                    Accessible.name: (KitTexts.revision, KitTexts.text("leOneLinePerRow"))
                    onTextChanged: if (root.editor) root.editor.text = text
                }
            }
            ButtonPair {
                Layout.fillWidth: true
                labels: [root.editor ? root.editor.importLabel : "", (KitTexts.revision, KitTexts.text("lePasteClipboard"))]
                GhostButton {
                    objectName: "lyricsEditorImport"
                    label: root.editor ? root.editor.importLabel : ""
                    onTapped: root.editor.importFile()
                }
                GhostButton {
                    objectName: "lyricsEditorPaste"
                    label: (KitTexts.revision, KitTexts.text("lePasteClipboard"))
                    onTapped: root.editor.paste()
                }
            }
        }

        Text {
            visible: root.editor !== null && root.editor.timingMode && root.editor.rows.length === 0
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: (KitTexts.revision, KitTexts.text("lyrTextModeFirst"))
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: root.paint.secondary
        }

        ListView {
            id: rows
            objectName: "lyricsEditorRows"
            visible: root.editor !== null && root.editor.timingMode && root.editor.rows.length > 0
            anchors.top: modes.bottom
            anchors.topMargin: 12
            anchors.bottom: bar.top
            width: parent.width
            clip: true
            model: root.editor ? root.editor.rows : []
            Accessible.role: Accessible.List
            delegate: RowLayout {
                id: entry
                required property var modelData
                required property int index
                x: 16
                width: rows.width - 32
                height: Math.max(48, lineText.implicitHeight + 12)
                spacing: 10
                Rectangle {
                    Layout.preferredWidth: 62
                    Layout.preferredHeight: 28
                    radius: PyloRadius.chip
                    color: entry.modelData.timed ? Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.18)
                                                  : root.paint.fill8
                    Text {
                        anchors.centerIn: parent
                        text: entry.modelData.stamp
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: entry.modelData.timed ? PyloContext.accentText : root.paint.tertiary
                    }
                }
                Text {
                    id: lineText
                    Layout.fillWidth: true
                    text: entry.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    color: root.paint.text
                }
                CircleIconButton {
                    objectName: "lyricsEditorStamp"
                    icon: "glyphs/ml_timer.svg"
                    label: (KitTexts.revision, KitTexts.text("a11yStampLine"))
                    onTapped: root.editor.stamp(entry.index)
                }
            }
        }

        RowLayout {
            id: bar
            visible: root.editor !== null && root.editor.timingMode
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 16
            width: parent.width - 32
            height: visible ? 56 : 0
            spacing: 12
            CircleIconButton {
                objectName: "lyricsEditorPlay"
                icon: root.editor && root.editor.playing ? "glyphs/pause.svg" : "glyphs/play.svg"
                circleFill: PyloContext.accent
                ink: root.paint.onAccent
                label: (KitTexts.revision, KitTexts.text(root.editor && root.editor.playing ? "commonPause" : "commonPlay"))
                onTapped: root.editor.playOrPause()
            }
            Text {
                visible: root.editor !== null && root.editor.current
                text: root.editor ? root.editor.positionText : ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.Bold
                color: PyloContext.accentText
            }
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("leTapStopwatch"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.secondary
            }
        }
    }
}
