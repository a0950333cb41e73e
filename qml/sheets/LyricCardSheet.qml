import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The lines of a lyric card are chosen here, up to four; "Make the card" closes this sheet and
// opens the share-card sheet with the card. Its opener hands the song's "lines", "title",
// "artist" and "coverPath" in the sheet's options, with the components of the card
// ("cardComponent") and of the share sheet ("shareSheet"), which outlive this sheet.
SheetShell {
    id: root
    objectName: "lyricCardSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    LyricCardChoice {
        id: choice
        lines: root.props.lines || []
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("lcShareLines"))
                textFormat: Text.PlainText
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "lyricCardCount"
                text: choice.countText
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.paint.secondary
            }
        }
        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("lcTapUpToFour"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }
        Repeater {
            model: choice.lines
            delegate: Pressable {
                id: line
                required property string modelData
                required property int index
                readonly property bool picked: (choice.countText, choice.chosen(index))
                Layout.fillWidth: true
                implicitHeight: choice.choosable(index) ? lineText.implicitHeight + 12 : 8
                radius: PyloRadius.chip
                enabled: choice.choosable(index)
                semanticLabel: modelData.trim()
                onTapped: choice.toggle(index)
                Rectangle {
                    anchors.fill: parent
                    radius: PyloRadius.chip
                    visible: line.picked
                    color: root.paint.ops.wash(PyloContext.accent, 0.12)
                }
                Text {
                    id: lineText
                    x: 8
                    y: 6
                    width: parent.width - 16
                    visible: choice.choosable(line.index)
                    text: line.modelData.trim()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.4
                    font.pixelSize: 14
                    font.weight: line.picked ? Font.DemiBold : Font.Normal
                    color: line.picked ? PyloContext.accentText : root.paint.text
                    Accessible.ignored: true
                }
            }
        }
        AccentButton {
            objectName: "lyricCardMake"
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            label: (KitTexts.revision, KitTexts.text(choice.anyChosen ? "lcMakeCard" : "lcPickLineFirst"))
            onTapped: {
                if (!choice.anyChosen) return
                const values = { lines: choice.chosenTexts, title: root.props.title || "", artist: root.props.artist || "",
                                 coverPath: root.props.coverPath || "" }
                const shareText = (root.props.title || "") + " — " + (root.props.artist || "")
                SheetStack.dismiss(root.sheetId)
                SheetStack.showPyloSheet(root.props.shareSheet, undefined, { properties: { card: root.props.cardComponent, cardValues: values,
                                                                               stem: "pylo_lyric", shareText: shareText } })
            }
        }
    }
}
