import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The lyrics of the song playing: its lines with the one being sung lit and kept in view, a
// tap seeking there, and the lookup of lyrics. `inSheet` shows its own title.
Item {
    id: root
    objectName: "lyricsPanel"

    property bool inSheet: false
    property QtObject nav
    // The song it was opened for, shown while the queue is empty.
    property string trackId
    readonly property LyricsPanelState panel: view.panel
    readonly property var paint: PyloThemeScope.colours

    LyricsPanelView { id: view; trackId: root.trackId }

    // The editor is about to open as a page.
    signal editorOpening()
    Component {
        id: cardSheet
        LyricCardSheet {}
    }
    Component {
        id: shareSheet
        ShareCardSheet {}
    }
    Component {
        id: lyricCard
        LyricCard {}
    }
    function openEditor() {
        if (!nav || !panel) return
        editorOpening()
        nav.openLyricsEditor(panel.trackId, false)
    }

    Column {
        id: header
        x: 16
        width: parent.width - 32
        spacing: 2
        topPadding: 8

        Text {
            visible: root.inSheet
            text: (KitTexts.revision, KitTexts.text("lyLyrics"))
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // The song's line beside its controls, or above them when it would not fit there.
        Flow {
            objectName: "lyricsHeading"
            readonly property bool stacked: controls.visible
                                            && Math.max(songText.implicitWidth, originText.implicitWidth) + spacing + controls.width > width
            width: parent.width
            spacing: 8
            Column {
                width: parent.stacked || !controls.visible ? parent.width : parent.width - controls.width - parent.spacing
                Text {
                    id: songText
                    width: parent.width
                    text: root.panel ? root.panel.songLine : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                Text {
                    id: originText
                    objectName: "lyricsOrigin"
                    width: parent.width
                    visible: text !== ""
                    text: root.panel ? root.panel.originLine : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: root.paint.secondary
                }
            }
            Row {
                id: controls
                visible: root.panel !== null && root.panel.canEdit && root.panel.hasLines
                height: 44
                BusyIndicator {
                    width: 44
                    height: 44
                    visible: root.panel !== null && root.panel.searching
                    running: visible
                    Accessible.name: (KitTexts.revision, KitTexts.text("lyLooking"))
                }
                CircleIconButton {
                    objectName: "lyricsFind"
                    visible: root.panel !== null && !root.panel.searching
                    icon: "glyphs/search.svg"
                    label: (KitTexts.revision, KitTexts.text("lyFindLyrics"))
                    onTapped: root.panel.findLyrics(true)
                }
                CircleIconButton {
                    objectName: "lyricsCard"
                    icon: "glyphs/share.svg"
                    label: (KitTexts.revision, KitTexts.text("a11yLyricCard"))
                    onTapped: SheetStack.showPyloSheet(cardSheet, undefined, { properties: {
                        lines: root.panel.lines, title: root.panel.title, artist: root.panel.artist,
                        coverPath: root.panel.coverPath, cardComponent: lyricCard, shareSheet: shareSheet } })
                }
                CircleIconButton {
                    objectName: "lyricsEdit"
                    icon: "glyphs/edit.svg"
                    label: (KitTexts.revision, KitTexts.text("a11yEditLyrics"))
                    onTapped: root.openEditor()
                }
                CircleIconButton {
                    objectName: "lyricsTiming"
                    visible: root.panel !== null && root.panel.anyTimed
                    icon: "glyphs/clock.svg"
                    circleFill: root.panel && root.panel.nudgeOpen ? PyloContext.accent : root.paint.fill8
                    ink: root.panel && root.panel.nudgeOpen ? root.paint.onAccent
                        : root.panel && root.panel.offsetSet ? PyloContext.accent : root.paint.secondary
                    label: (KitTexts.revision, KitTexts.text("karTiming"))
                    onTapped: root.panel.toggleNudge()
                }
            }
        }
        LyricsTimingNudge {
            width: parent.width
            visible: root.panel !== null && root.panel.canEdit && root.panel.anyTimed && root.panel.nudgeOpen
            timing: root.panel
        }
    }

    ListView {
        id: lines
        objectName: "lyricsLines"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.panel !== null && root.panel.hasLines
        clip: true
        model: root.panel ? root.panel.lines : []
        bottomMargin: 96
        Accessible.role: Accessible.List
        Accessible.name: (KitTexts.revision, KitTexts.text("lyLyrics"))

        onMovementStarted: if (root.panel) root.panel.userScrolled()

        NumberAnimation {
            id: glide
            target: lines
            property: "contentY"
            duration: PyloMotion.base
            easing.type: Easing.OutCubic
        }

        function showActive() {
            if (!root.panel || root.panel.activeLine < 0 || root.panel.activeLine >= count) return
            const item = itemAtIndex(root.panel.activeLine)
            if (!item) {
                positionViewAtIndex(root.panel.activeLine, ListView.Center)
                return
            }
            const wanted = item.y - height * 0.4 + item.height / 2
            glide.stop()
            glide.to = Math.max(originY, Math.min(wanted, Math.max(originY, contentHeight + originY - height + bottomMargin)))
            glide.start()
        }

        Connections {
            target: root.panel
            function onShowActive() { lines.showActive() }
        }

        delegate: Pressable {
            id: row
            required property string modelData
            required property int index
            readonly property bool active: root.panel !== null && root.panel.activeLine === index
            readonly property bool sung: root.panel !== null && root.panel.activeLine > index
            width: ListView.view.width
            readonly property string reading: root.panel && index < root.panel.readings.length ? root.panel.readings[index] : ""
            implicitHeight: lineText.implicitHeight + (reading !== "" ? readingText.implicitHeight : 0) + 12
            pressedScale: 0.985
            semanticLabel: reading !== "" ? modelData + ", " + reading : modelData
            Accessible.selected: active
            onTapped: root.panel.tapLine(index)
            Text {
                id: lineText
                x: 16
                y: 6
                width: row.width - 32
                text: row.modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.35
                font.family: root.paint.headingFamily
                font.pixelSize: row.active ? 17 : 15
                font.weight: row.active ? Font.Bold : Font.Medium
                color: row.active ? PyloContext.accentText : row.sung ? root.paint.tertiary : root.paint.secondary
                Behavior on color { ColorAnimation { duration: PyloMotion.fast } }
                Accessible.ignored: true
            }
            Text {
                id: readingText
                anchors.top: lineText.bottom
                x: 16
                width: row.width - 32
                visible: row.reading !== ""
                text: row.reading
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.Medium
                color: lineText.color
                Accessible.ignored: true
            }
        }
    }

    Column {
        objectName: "lyricsEmpty"
        visible: root.panel !== null && !root.panel.hasLines
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (KitTexts.revision, KitTexts.text("lyNoLyricsYet"))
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
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.panel ? root.panel.emptyNote : ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: root.paint.secondary
        }
        AccentButton {
            objectName: "lyricsFindEmpty"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.panel !== null && root.panel.canEdit
            enabled: root.panel !== null && !root.panel.searching
            label: (KitTexts.revision, KitTexts.text(root.panel && root.panel.searching ? "lySearching" : "lyFindLyrics"))
            onTapped: root.panel.findLyrics(false)
        }
        GhostButton {
            objectName: "lyricsWriteOwn"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.panel !== null && root.panel.canEdit
            label: (KitTexts.revision, KitTexts.text("lyWriteMyOwn"))
            onTapped: root.openEditor()
        }
    }

    Pressable {
        id: follow
        objectName: "lyricsFollowSong"
        visible: root.panel !== null && root.panel.hasLines && !root.panel.following
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        implicitWidth: followText.implicitWidth + 32
        implicitHeight: 40
        radius: PyloRadius.card
        pressedScale: 0.97
        semanticLabel: followText.text
        onTapped: root.panel.followAgain()
        Rectangle {
            anchors.fill: parent
            radius: PyloRadius.card
            color: PyloContext.accent
        }
        Text {
            id: followText
            anchors.centerIn: parent
            text: (KitTexts.revision, KitTexts.text("lyFollowSong"))
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.weight: Font.Bold
            font.pixelSize: 14
            color: root.paint.onAccent
            Accessible.ignored: true
        }
    }
}
