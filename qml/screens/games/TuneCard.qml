import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The hub's name-that-tune card: today's round, or what it needs, another round once today's
// is played, and the record.
Rectangle {
    id: root
    objectName: "tuneCard"

    property TuneHubState hub
    // Today's score card asks to be shared.
    signal share(var facts)
    readonly property var paint: PyloThemeScope.colours
    readonly property bool ready: hub !== null && !hub.tooFew

    color: paint.fill6
    radius: PyloRadius.tile
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 0

        RowLayout {
            spacing: 8
            KitGlyph {
                glyph: "glyphs/queue_music.svg"
                size: 22
                color: PyloContext.accentGlyph
            }
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("gmNameThatTune"))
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
            text: (KitTexts.revision, KitTexts.text("gmAbout"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            visible: root.hub !== null && root.hub.tooFew
            Layout.fillWidth: true
            text: root.hub ? root.hub.tooFewText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AccentButton {
            objectName: "tuneMusicFolders"
            visible: root.hub !== null && root.hub.tooFew
            Layout.topMargin: 12
            expand: true
            label: (KitTexts.revision, KitTexts.text("commonMusicFolders"))
            onTapped: root.hub.openFolders()
        }

        SectionLabel {
            visible: root.ready
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("gmTodaysSong"))
        }
        TuneSquares {
            objectName: "tuneTodaySquares"
            visible: root.ready && root.hub.dailyDone && root.hub.playedToday
            Layout.topMargin: 8
            tries: root.hub ? root.hub.todayTries : []
            label: root.hub ? root.hub.todayTriesLabel : ""
        }
        Text {
            visible: root.ready && root.hub.dailyDone
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: (KitTexts.revision, KitTexts.text("gmDoneToday"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        GhostButton {
            objectName: "tuneShareToday"
            visible: root.ready && root.hub.shareCard.shareText !== undefined
            Layout.topMargin: 12
            Layout.fillWidth: true
            label: (KitTexts.revision, KitTexts.text("commonShare"))
            onTapped: root.share(root.hub.shareCard)
        }
        Text {
            visible: root.ready && !root.hub.dailyDone && root.hub.needsInternet
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: (KitTexts.revision, KitTexts.text("gmNeedsInternet"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        GhostButton {
            visible: root.ready && !root.hub.dailyDone && root.hub.needsInternet
            Layout.topMargin: 12
            label: (KitTexts.revision, KitTexts.text("commonTryAgain"))
            onTapped: root.hub.retry()
        }
        AccentButton {
            objectName: "tunePlayToday"
            visible: root.ready && !root.hub.dailyDone && !root.hub.needsInternet
            Layout.topMargin: 8
            expand: true
            label: (KitTexts.revision, KitTexts.text("gmPlayToday"))
            onTapped: root.hub.playToday()
        }
        GhostButton {
            objectName: "tunePlayAnother"
            visible: root.ready && root.hub.dailyDone
            Layout.topMargin: 12
            Layout.fillWidth: true
            label: (KitTexts.revision, KitTexts.text("gmAnotherRound"))
            onTapped: root.hub.playAnother()
        }

        Flow {
            visible: root.ready
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 16
            Repeater {
                model: root.hub ? root.hub.statLines : []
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
