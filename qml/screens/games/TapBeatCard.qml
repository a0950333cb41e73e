import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The tap-the-beat entry of the games hub. It owns the game's state (and its controller)
// while it exists; the hub opens the round and calibration pages it asks for, over `game`.
TapBeatView {
    id: root

    signal openRound()
    signal openCalibration()
    signal share(string text)

    readonly property var paint: PyloThemeScope.colours
    // The hub shows the page the card opened: 1 the round, 2 the calibration.
    property int openPage: 0
    readonly property bool pageOpen: openPage !== 0
    readonly property Component page: openPage === 1 ? roundPage : openPage === 2 ? calibratePage : null

    function closePage() {
        openPage = 0
        pageClosed()
    }
    function shareScore(text) {
        SheetStack.showPyloSheet(shareSheet, null, { "scrollable": true, "properties": {
            "stem": "pylo_tap_the_beat", "shareText": text, "card": scoreCard } })
    }

    onOpenRound: openPage = 1
    onOpenCalibration: openPage = 2
    onShare: (text) => shareScore(text)

    Component {
        id: roundPage
        TapBeatRoundPage {
            game: root.game
            onDone: root.closePage()
            onShare: (text) => root.shareScore(text)
        }
    }
    Component {
        id: calibratePage
        TapBeatCalibratePage {
            game: root.game
            onDone: root.closePage()
        }
    }
    Component { id: shareSheet; ShareCardSheet {} }
    Component { id: scoreCard; TapBeatScoreCard { game: root.game } }

    implicitHeight: column.implicitHeight + 40
    implicitWidth: 360

    // The hub calls this once a page the card opened has closed: the main player stays
    // paused until the listener asks for it.
    function pageClosed() {
        if (root.game && root.game.mainPaused)
            ToastQueue.showPyloToast((KitTexts.revision, KitTexts.text("gmResumeMusic")), () => root.game.resumeMain(),
                                     (KitTexts.revision, KitTexts.text("commonPlay")))
    }

    function play(today) {
        if (!root.game) return
        if (today ? root.game.playToday() : root.game.playAnother()) root.openRound()
    }

    Rectangle {
        anchors.fill: parent
        radius: PyloRadius.card
        color: root.paint.card
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 10

        RowLayout {
            spacing: 8
            KitGlyph {
                glyph: "glyphs/touch.svg"
                size: 22
                color: PyloContext.accent
            }
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("tbTapTheBeat"))
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: (KitTexts.revision, KitTexts.text("tbAbout"))
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.paint.secondary
        }

        ColumnLayout {
            visible: !!root.game && root.game.loaded && root.game.hasSongs
            Layout.fillWidth: true
            spacing: 8
            SectionLabel {
                text: (KitTexts.revision, KitTexts.text("gmTodaysSong"))
            }
            TapBeatBar {
                visible: root.game && root.game.dailyDone && root.game.todayScored
                accuracy: root.game ? root.game.todayAccuracy : 0
                text: root.game ? root.game.accuracyText : ""
            }
            Text {
                visible: root.game && root.game.dailyDone
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: (KitTexts.revision, KitTexts.text("gmDoneToday"))
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.paint.text
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                AccentButton {
                    objectName: "tapBeatPlayToday"
                    visible: root.game && !root.game.dailyDone
                    label: (KitTexts.revision, KitTexts.text("gmPlayToday"))
                    onTapped: root.play(true)
                }
                AccentButton {
                    visible: root.game && root.game.dailyDone && root.game.todayScored
                    label: (KitTexts.revision, KitTexts.text("commonShare"))
                    onTapped: root.share(root.game.shareText)
                }
                GhostButton {
                    objectName: "tapBeatAnother"
                    visible: root.game && root.game.dailyDone
                    label: (KitTexts.revision, KitTexts.text("gmAnotherRound"))
                    onTapped: root.play(false)
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: root.game ? root.game.figures : []
                    Text {
                        required property string modelData
                        text: modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                }
            }
        }

        Text {
            visible: !!root.game && root.game.noneSteady && !root.game.finding
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: (KitTexts.revision, KitTexts.text("tbNoneSteady"))
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.paint.text
        }
        Text {
            objectName: "tapBeatEmpty"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.game ? root.game.emptyText : ""
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.paint.text
        }

        ColumnLayout {
            visible: !!root.game && root.game.finding
            Layout.fillWidth: true
            spacing: 6
            Text {
                text: root.game ? root.game.findingText : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.paint.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: root.paint.fill10
                Rectangle {
                    width: parent.width * (root.game ? root.game.findingFraction : 0)
                    height: parent.height
                    radius: 3
                    color: PyloContext.accent
                }
            }
        }

        Flow {
            visible: !!root.game && root.game.loaded
            Layout.fillWidth: true
            spacing: 8
            AccentButton {
                objectName: "tapBeatFind"
                visible: root.game && !root.game.hasSongs && root.game.canFindMore && root.game.emptyText.length > 0
                label: root.game ? root.game.findBeatsLabel : ""
                onTapped: root.game.analyse()
            }
            GhostButton {
                visible: root.game && root.game.hasSongs && root.game.canFindMore
                label: (KitTexts.revision, KitTexts.text("tbFindMore"))
                onTapped: root.game.analyse()
            }
            GhostButton {
                objectName: "tapBeatCalibrate"
                visible: root.game && root.game.hasSongs
                label: (KitTexts.revision, KitTexts.text("tbCalibrate"))
                onTapped: root.openCalibration()
            }
        }
    }
}
