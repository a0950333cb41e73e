import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One round of tap the beat over the card's state: the clip starts once the page shows; a tap
// on the target, Space or Enter counts on the beat; the result follows at the end.
FocusScope {
    id: root
    objectName: "tapBeatRoundPage"

    required property TapBeatState game
    signal done()
    signal share(string text)

    readonly property var paint: PyloThemeScope.colours

    focus: true
    Component.onCompleted: {
        forceActiveFocus()
        game.startRound()
    }
    Component.onDestruction: game.leaveRound()

    Keys.onPressed: event => {
        const tapKey = event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        if (!tapKey) return
        event.accepted = true
        if (!event.isAutoRepeat) game.tap()
    }

    Connections {
        target: root.game
        function onAnnounce(text) { announcer.text = text }
        function onFailure(text, detail) { KitDialogs.showPyloFailure(text, {"error": {"type": "PlayerError", "text": detail}}) }
    }

    Text {
        id: announcer
        visible: false
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            PyloBackButton {
                onTapped: root.done()
            }
            Text {
                Layout.fillWidth: true
                text: root.game.roundTitle
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Item {
            id: playing
            visible: root.game.roundOpen
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 4
                    radius: 2
                    color: root.paint.fill10
                    Accessible.ignored: true
                    Rectangle {
                        width: parent.width * root.game.progress
                        height: parent.height
                        radius: 2
                        color: PyloContext.accent
                    }
                }
                Text {
                    objectName: "tapBeatStatus"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.game.statusLine
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    color: root.paint.secondary
                    Accessible.ignored: true
                }
                BeatTarget {
                    id: target
                    objectName: "tapBeatTarget"
                    Layout.alignment: Qt.AlignHCenter
                    size: Math.max(0, Math.min(320, playing.width - 48, playing.height - 200))
                    label: (KitTexts.revision, KitTexts.text("tbTapOnBeat"))
                    phase: root.game.beatPhase
                    onTapped: root.game.tap()
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 28
                    Text {
                        anchors.centerIn: parent
                        text: root.game.lastWord
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        font.weight: Font.Bold
                        color: root.game.lastHit === 0 ? PyloContext.accent
                             : root.game.lastHit === 1 ? root.paint.text : root.paint.secondary
                        Accessible.ignored: true
                    }
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: (KitTexts.revision, KitTexts.text("tbKeysHint"))
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: root.paint.tertiary
                }
                Item { Layout.fillHeight: true }
            }
        }

        ColumnLayout {
            objectName: "tapBeatResult"
            visible: root.game.roundFinished
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            spacing: 12

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.game.accuracyText
                textFormat: Text.PlainText
                font.pixelSize: 32
                font.weight: Font.Bold
                color: root.game.roundPassed ? PyloContext.accent : root.paint.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TapBeatBar {
                Layout.alignment: Qt.AlignHCenter
                accuracy: root.game.roundAccuracy
                labelled: false
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 24
                Repeater {
                    model: [0, 2, 4]
                    ColumnLayout {
                        required property int modelData
                        spacing: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: root.game.counts[modelData] + " " + root.game.counts[modelData + 1]
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: root.game.counts[parent.modelData] || ""
                            textFormat: Text.PlainText
                            font.pixelSize: 22
                            font.weight: Font.Bold
                            color: root.paint.text
                        }
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: root.game.counts[parent.modelData + 1] || ""
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: root.paint.secondary
                        }
                    }
                }
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.game.bestComboText
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: root.paint.text
            }
            Text {
                visible: root.game.roundDaily
                Layout.alignment: Qt.AlignHCenter
                text: root.game.streakText
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: root.paint.text
            }
            ArtTile {
                objectName: "tapBeatCover"
                Layout.alignment: Qt.AlignHCenter
                size: 120
                radius: PyloRadius.tile
                coverPath: root.game.coverPath
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.game.songTitle
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: root.paint.text
            }
            Text {
                visible: text.length > 0
                Layout.alignment: Qt.AlignHCenter
                text: root.game.songArtist
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.paint.secondary
            }
            AccentButton {
                visible: root.game.roundDaily
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("commonShare"))
                onTapped: root.share(root.game.shareText)
            }
            GhostButton {
                visible: root.game.mainPaused
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("gmResumeMusic"))
                onTapped: root.game.resumeMain()
            }
            GhostButton {
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("commonDone"))
                onTapped: root.done()
            }
            Item { Layout.fillHeight: true }
        }
    }
}
