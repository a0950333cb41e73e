import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The hub's lyric gap card: today's lines, another round once they are played, the record,
// or what to do while too few songs have timed lyrics. Its round opens as the hub's page.
Rectangle {
    id: root
    objectName: "lyricGapCard"

    readonly property LyricGapCardState card: view.card
    readonly property var paint: PyloThemeScope.colours
    readonly property bool ready: card !== null && card.enough
    readonly property bool pageOpen: card !== null && card.round !== null
    readonly property Component page: Component {
        LyricGapRoundPage {
            round: root.card ? root.card.round : null
            onShare: (facts) => scoreShare.open(facts)
        }
    }

    color: paint.fill6
    radius: PyloRadius.tile
    implicitHeight: column.implicitHeight + 32

    LyricGapCardView { id: view }
    GameScoreShare { id: scoreShare }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 0

        RowLayout {
            spacing: 8
            KitGlyph {
                glyph: "glyphs/mic.svg"
                size: 22
                color: PyloContext.accentGlyph
            }
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("lgLyricGap"))
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: 20 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            text: (KitTexts.revision, KitTexts.text("lgAbout"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: root.card !== null && !root.card.enough ? [root.card.tooFewText, root.card.howTo] : []
            delegate: Text {
                required property string modelData
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.4
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        AccentButton {
            visible: root.card !== null && !root.card.enough
            Layout.topMargin: 4
            expand: true
            label: (KitTexts.revision, KitTexts.text("lgOpenSettings"))
            onTapped: root.card.openSettings()
        }

        SectionLabel {
            visible: root.ready
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("lgTodaysLines"))
        }
        TuneSquares {
            visible: root.ready && root.card.dailyDone && root.card.playedToday
            Layout.topMargin: 8
            tries: root.card ? root.card.todayMarks : []
            count: root.card ? root.card.todayMarks.length : 0
            label: root.card ? root.card.todayMarksLabel : ""
        }
        Text {
            visible: root.ready && root.card.dailyDone
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: (KitTexts.revision, KitTexts.text("lgDoneToday"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        GhostButton {
            objectName: "lyricGapShareToday"
            visible: root.ready && root.card.shareCard.shareText !== undefined
            Layout.topMargin: 12
            Layout.fillWidth: true
            label: (KitTexts.revision, KitTexts.text("commonShare"))
            onTapped: scoreShare.open(root.card.shareCard)
        }
        GhostButton {
            visible: root.ready && root.card.dailyDone
            Layout.topMargin: 12
            Layout.fillWidth: true
            label: (KitTexts.revision, KitTexts.text("gmAnotherRound"))
            onTapped: root.card.playAnother()
        }
        AccentButton {
            objectName: "lyricGapPlayToday"
            visible: root.ready && !root.card.dailyDone
            Layout.topMargin: 8
            expand: true
            label: (KitTexts.revision, KitTexts.text("gmPlayToday"))
            onTapped: root.card.playToday()
        }
        Flow {
            visible: root.ready
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 16
            Repeater {
                model: root.card ? root.card.statLines : []
                delegate: Text {
                    required property string modelData
                    text: modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
