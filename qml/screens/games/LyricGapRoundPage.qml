import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One round of lyric gap over the hub: each line plays, then its missing word is picked from
// four; the result closes the round. `round` is the card's round state.
Rectangle {
    id: root
    objectName: "lyricGapRoundPage"

    property LyricGapRoundState round
    // The daily round's score card asks to be shared.
    signal share(var facts)
    readonly property var paint: PyloThemeScope.colours
    readonly property string phase: round ? round.phase : ""
    readonly property bool asking: phase === "asking" || phase === "answered"

    color: paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: round ? round.title : ""

    Component.onCompleted: if (round) round.play()

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: "lyricGapBack"
            onTapped: if (root.round) root.round.close()
        }
        title: ScreenTitle {
            text: root.round ? root.round.title : ""
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 12

            TuneSquares {
                Layout.alignment: Qt.AlignHCenter
                tries: root.round ? root.round.marks : []
                count: root.round ? root.round.count : 0
                label: root.phase === "over" ? "" : (root.round ? root.round.marksLabel : "")
            }

            // The result.
            Text {
                visible: root.phase === "over"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.score : ""
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: 20 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.round && root.round.won ? PyloContext.accentText : root.paint.text
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Text {
                visible: root.phase === "over" && text !== ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.streakText : ""
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AccentButton {
                objectName: "lyricGapShareResult"
                visible: root.phase === "over" && root.round.shareCard.shareText !== undefined
                Layout.fillWidth: true
                label: (KitTexts.revision, KitTexts.text("commonShare"))
                onTapped: root.share(root.round.shareCard)
            }
            GhostButton {
                visible: root.phase === "over" && root.round.mainPaused
                Layout.fillWidth: true
                label: (KitTexts.revision, KitTexts.text("gmResumeMusic"))
                onTapped: root.round.resume()
            }
            GhostButton {
                objectName: "lyricGapDone"
                visible: root.phase === "over"
                Layout.fillWidth: true
                label: (KitTexts.revision, KitTexts.text("commonDone"))
                onTapped: root.round.close()
            }

            // The question.
            Text {
                visible: root.phase !== "over"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.lineOf : ""
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                visible: root.phase !== "over"
                Layout.fillWidth: true
                spacing: 12
                ArtTile {
                    size: 48
                    coverPath: root.round ? root.round.coverPath : ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: root.round ? root.round.songTitle : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 15 * PyloKit.textScale
                        font.weight: Font.Medium
                        color: root.paint.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        visible: text !== ""
                        Layout.fillWidth: true
                        text: root.round ? root.round.songArtist : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            EqBars {
                visible: root.phase === "listening"
                Layout.alignment: Qt.AlignHCenter
                Accessible.ignored: true
            }
            Text {
                visible: root.phase === "listening"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: (KitTexts.revision, KitTexts.text("lgListen"))
                textFormat: Text.PlainText
                font.pixelSize: 15 * PyloKit.textScale
                color: root.paint.text
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            GhostButton {
                objectName: "lyricGapShowLine"
                visible: root.phase === "listening"
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("lgShowLine"))
                onTapped: root.round.showLine()
            }
            Text {
                visible: root.asking && root.round.soundFailed
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("lgSoundFailed"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            // The line with its gap: the words around it as they are, the gap in the accent.
            Flow {
                id: gapLine
                visible: root.asking
                Layout.fillWidth: true
                LayoutMirroring.enabled: root.round !== null && root.round.rtl
                Accessible.role: Accessible.StaticText
                Accessible.name: root.round ? root.round.lineLabel : ""
                Repeater {
                    model: root.round ? [root.round.before, root.round.gapText, root.round.after] : []
                    delegate: Text {
                        required property string modelData
                        required property int index
                        width: Math.min(implicitWidth, gapLine.width)
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: root.paint.headingFamily
                        font.pixelSize: 20 * PyloKit.textScale
                        font.weight: index === 1 ? Font.ExtraBold : Font.Normal
                        font.underline: index === 1 && root.phase === "answered"
                        color: index === 1 ? PyloContext.accentText : root.paint.text
                        Accessible.ignored: true
                    }
                }
            }
            Text {
                visible: root.asking
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.verdict : ""
                textFormat: Text.PlainText
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.round && root.round.pickedRight ? PyloContext.accentText : root.paint.text
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            GridLayout {
                visible: root.asking
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 8
                columnSpacing: 8
                LayoutMirroring.enabled: root.round !== null && root.round.rtl
                Repeater {
                    model: root.round ? root.round.choices : []
                    delegate: Pressable {
                        id: choice
                        required property var modelData
                        required property int index
                        objectName: "lyricGapChoice"
                        Layout.fillWidth: true
                        implicitHeight: 52
                        radius: PyloRadius.control
                        enabled: root.phase === "asking"
                        semanticLabel: modelData.label
                        onTapped: root.round.pick(index)
                        Rectangle {
                            anchors.fill: parent
                            radius: PyloRadius.control
                            color: choice.modelData.state === "right" ? "#2EA043"
                                 : choice.modelData.state === "wrong" ? "#D1242F"
                                 : choice.modelData.state === "other" ? root.paint.fill6 : root.paint.fill8
                            Behavior on color { ColorAnimation { duration: PyloMotion.fast } }
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                Text {
                                    text: choice.modelData.text
                                    textFormat: Text.PlainText
                                    font.pixelSize: 16 * PyloKit.textScale
                                    color: choice.modelData.state === "right" || choice.modelData.state === "wrong"
                                           ? "white" : choice.modelData.state === "other" ? root.paint.secondary
                                                                                         : root.paint.text
                                }
                                KitGlyph {
                                    visible: choice.modelData.state === "right" || choice.modelData.state === "wrong"
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: 16
                                    glyph: choice.modelData.state === "right" ? "glyphs/check.svg" : "glyphs/close.svg"
                                    color: "white"
                                }
                            }
                        }
                    }
                }
            }
            AccentButton {
                objectName: "lyricGapNext"
                visible: root.phase === "answered"
                Layout.fillWidth: true
                label: root.round ? root.round.nextLabel : ""
                onTapped: root.round.next()
            }
            GhostButton {
                visible: root.asking
                Layout.fillWidth: true
                label: (KitTexts.revision, KitTexts.text("gmHearAgain"))
                onTapped: root.round.play()
            }
        }
    }
}
