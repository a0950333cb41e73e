import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the lines of the song playing, the one being sung swept in the accent,
// a countdown before a line after a long pause, and a card with play and pause, the text size
// and the timing. Karaoke mode (the display kept awake) lasts while the page is on top.
Rectangle {
    id: root
    objectName: "karaokeScreen"

    property QtObject nav
    property QtObject entry

    readonly property KaraokeScreenState karaoke: view.karaoke
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: karaoke ? karaoke.textScale : 1
    // The editor pushed from the gate rests karaoke mode until it is gone.
    readonly property bool onTop: nav !== null && entry !== null && nav.current === entry

    color: paint.bg

    KaraokeView {
        id: view
        trackId: root.entry && root.entry.trackId !== undefined ? root.entry.trackId : ""
    }

    Binding {
        target: root.karaoke
        property: "reducedMotion"
        value: PyloMotion.reduced
        when: root.karaoke !== null
    }
    Connections {
        target: root.karaoke
        function onShowActive() { lines.showActive() }
    }
    function followMode() {
        if (!karaoke) return
        if (onTop) karaoke.entered()
        else karaoke.left()
    }
    onKaraokeChanged: followMode()
    onOnTopChanged: followMode()
    Component.onDestruction: if (karaoke) karaoke.left()

    Item {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 12

        NowPlaying { id: song }
        CoverTint {
            id: coverTint
            coverPath: song.model && song.model.art.coverPath ? song.model.art.coverPath : ""
            fallbackTint: song.model && song.model.art.gradientStart ? song.model.art.gradientStart : PyloContext.accent
            fallbackShade: song.model && song.model.art.gradientEnd ? song.model.art.gradientEnd : root.paint.surface
        }
        // The glow of the cover behind the lines, as on the now-playing page.
        ArtGlows {
            anchors.fill: parent
            on: !root.paint.highContrast
            tint: root.paint.ops.tintSurface(coverTint.tint)
            shade: root.paint.ops.tintSurface(coverTint.shade)
            Behavior on tint { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
            Behavior on shade { ColorAnimation { duration: PyloMotion.gradual; easing.type: Easing.OutQuad } }
            Accessible.ignored: true
        }

        RowLayout {
            id: header
            x: 12
            width: parent.width - 24
            height: 56
            CircleIconButton {
                objectName: "karaokeClose"
                icon: "glyphs/chevron_down.svg"
                label: (KitTexts.revision, KitTexts.text("commonClose"))
                onTapped: if (root.nav) root.nav.pop()
            }
            Column {
                Layout.fillWidth: true
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: (KitTexts.revision, KitTexts.text("karKaraoke"))
                    textFormat: Text.PlainText
                    font: PyloType.eyebrow
                    color: PyloContext.accentText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.karaoke ? root.karaoke.songLine : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 13
                    color: root.paint.secondary
                }
            }
            CircleIconButton {
                objectName: "karaokeAdjust"
                icon: "glyphs/menu_tune.svg"
                circleFill: root.karaoke && root.karaoke.adjustOpen ? PyloContext.accent : root.paint.fill8
                ink: root.karaoke && root.karaoke.adjustOpen ? root.paint.onAccent : root.paint.text
                label: (KitTexts.revision, KitTexts.text("karAdjust"))
                onTapped: root.karaoke.toggleAdjust()
            }
        }

        ListView {
            id: lines
            objectName: "karaokeLines"
            anchors.top: header.bottom
            anchors.bottom: card.top
            width: parent.width
            visible: root.karaoke !== null && root.karaoke.usable
            clip: true
            model: root.karaoke && root.karaoke.usable ? root.karaoke.lines : []
            bottomMargin: 96
            Accessible.role: Accessible.List
            Accessible.name: (KitTexts.revision, KitTexts.text("karKaraoke"))
            onMovementStarted: if (root.karaoke) root.karaoke.userScrolled()

            NumberAnimation {
                id: glide
                target: lines
                property: "contentY"
                duration: PyloMotion.base
                easing.type: Easing.OutCubic
            }
            function showActive() {
                if (!root.karaoke || root.karaoke.activeLine < 0 || root.karaoke.activeLine >= count) return
                const item = itemAtIndex(root.karaoke.activeLine)
                if (!item) {
                    positionViewAtIndex(root.karaoke.activeLine, ListView.Center)
                    return
                }
                glide.stop()
                glide.to = Math.max(originY, item.y - height * 0.35)
                glide.start()
            }

            delegate: Pressable {
                id: row
                required property string modelData
                required property int index
                readonly property bool active: root.karaoke !== null && root.karaoke.activeLine === index
                width: ListView.view.width
                implicitHeight: column.implicitHeight + 16 * root.textScale
                semanticLabel: modelData
                onTapped: root.karaoke.tapLine(index)
                Column {
                    id: column
                    y: 8 * root.textScale
                    width: row.width
                    Row {
                        objectName: "karaokeCountdown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        visible: root.karaoke !== null && root.karaoke.countdownLine === row.index
                                 && root.karaoke.countdownSeconds > 0
                        Repeater {
                            model: 3
                            Rectangle {
                                required property int index
                                width: 10
                                height: 10
                                radius: 5
                                color: root.karaoke && index < root.karaoke.countdownSeconds ? PyloContext.accent : root.paint.fill14
                                Behavior on color { ColorAnimation { duration: PyloMotion.base } }
                            }
                        }
                    }
                    // The whole line in the row's colour; the sung part, while it is the active
                    // line, in the accent along each visual line in reading order.
                    SweptLine {
                        objectName: row.active ? "karaoke-sung-line" : ""
                        x: 24
                        width: row.width - 48
                        height: implicitHeight
                        text: row.modelData
                        font.family: root.paint.headingFamily
                        font.pixelSize: 26 * root.textScale
                        font.weight: Font.Bold
                        font.letterSpacing: -0.3
                        lineHeight: 1.3
                        mirrored: LayoutMirroring.enabled
                        unsung: row.active ? root.paint.ops.dim(0.62)
                            : root.karaoke && root.karaoke.activeLine > row.index ? root.paint.tertiary
                            : root.paint.secondary
                        sung: PyloContext.accent
                        sweep: row.active ? sweepClock.value : 0
                        Accessible.ignored: true
                    }
                }
            }
        }

        QtObject {
            id: sweepClock
            property real value: 0
        }
        NumberAnimation {
            id: sweepRun
            target: sweepClock
            property: "value"
            to: 1
        }
        Connections {
            target: root.karaoke
            function onSweepChanged() {
                sweepRun.stop()
                sweepClock.value = root.karaoke.sweepFrom
                if (root.karaoke.sweepRunning) {
                    sweepRun.from = root.karaoke.sweepFrom
                    sweepRun.duration = root.karaoke.sweepMs
                    sweepRun.start()
                }
            }
        }

        Column {
            objectName: "karaokeGate"
            visible: root.karaoke !== null && !root.karaoke.usable
            anchors.top: header.bottom
            anchors.topMargin: 32
            x: 24
            width: parent.width - 48
            spacing: 12
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.karaoke ? root.karaoke.gateTitle : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 20
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: (KitTexts.revision, KitTexts.text(root.karaoke && root.karaoke.canEdit ? "karNeedsTimings" : "lyPreviewNoLyrics"))
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: root.paint.secondary
            }
            AccentButton {
                objectName: "karaokeFindTimed"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.karaoke !== null && root.karaoke.canEdit
                enabled: root.karaoke !== null && !root.karaoke.searching
                label: (KitTexts.revision, KitTexts.text(root.karaoke && root.karaoke.searching ? "lySearching" : "karFindTimed"))
                onTapped: root.karaoke.findTimed()
            }
            GhostButton {
                objectName: "karaokeWriteOrTime"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.karaoke !== null && root.karaoke.canEdit
                label: (KitTexts.revision, KitTexts.text(root.karaoke && root.karaoke.hasLines ? "karTimeThem" : "lyWriteMyOwn"))
                onTapped: root.nav.openLyricsEditor(root.karaoke.trackId, root.karaoke.hasLines)
            }
            Text {
                visible: root.karaoke !== null && root.karaoke.hasLines
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: (KitTexts.revision, KitTexts.text("karUntimedWords"))
                textFormat: Text.PlainText
                font: PyloType.eyebrow
                color: root.paint.tertiary
            }
            Repeater {
                model: root.karaoke && !root.karaoke.usable ? root.karaoke.lines : []
                Text {
                    required property string modelData
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    color: root.paint.secondary
                }
            }
        }

        Pressable {
            objectName: "karaokeFollowSong"
            visible: root.karaoke !== null && root.karaoke.usable && !root.karaoke.following
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: card.top
            anchors.bottomMargin: 16
            implicitWidth: followText.implicitWidth + 32
            implicitHeight: 40
            radius: PyloRadius.card
            pressedScale: 0.97
            semanticLabel: followText.text
            onTapped: root.karaoke.followAgain()
            Rectangle { anchors.fill: parent; radius: PyloRadius.card; color: PyloContext.accent }
            Text {
                id: followText
                anchors.centerIn: parent
                text: (KitTexts.revision, KitTexts.text("lyFollowSong"))
                textFormat: Text.PlainText
                font.weight: Font.Bold
                font.pixelSize: 14
                color: root.paint.onAccent
                Accessible.ignored: true
            }
        }

        Rectangle {
            id: card
            anchors.bottom: parent.bottom
            x: 12
            width: parent.width - 24
            height: cardColumn.implicitHeight + 24
            radius: PyloRadius.card
            color: root.paint.surface
            Behavior on height { NumberAnimation { duration: PyloMotion.base } }
            ColumnLayout {
                id: cardColumn
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 10
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    CircleIconButton {
                        objectName: "karaokePlayPause"
                        icon: (root.karaoke !== null && root.karaoke.playing) ? "glyphs/pause.svg" : "glyphs/play.svg"
                        circleFill: PyloContext.accent
                        ink: root.paint.onAccent
                        label: (KitTexts.revision, KitTexts.text((root.karaoke !== null && root.karaoke.playing) ? "commonPause" : "commonPlay"))
                        onTapped: root.karaoke.togglePlay()
                    }
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("karAndroidOnly"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                }
                LyricsTimingNudge {
                    objectName: "karaokeTimingNudge"
                    Layout.fillWidth: true
                    visible: root.karaoke !== null && root.karaoke.adjustOpen && root.karaoke.usable
                    timing: root.karaoke
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: root.karaoke !== null && root.karaoke.adjustOpen
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("karTextSize"))
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: root.paint.text
                    }
                    CircleIconButton {
                        objectName: "karaokeSmaller"
                        icon: "glyphs/minus.svg"
                        label: (KitTexts.revision, KitTexts.text("karTextSmaller"))
                        onTapped: root.karaoke.smaller()
                    }
                    Text {
                        objectName: "karaokeScale"
                        text: root.karaoke ? root.karaoke.scaleText : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: root.paint.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    CircleIconButton {
                        objectName: "karaokeLarger"
                        icon: "glyphs/plus.svg"
                        label: (KitTexts.revision, KitTexts.text("karTextLarger"))
                        onTapped: root.karaoke.larger()
                    }
                }
            }
        }
    }
}
