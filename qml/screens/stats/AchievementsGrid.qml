import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The achievements section's grid: every milestone as a card in three columns, the locked ones
// first and closest to done first, the unlocked ones last with a tick. An unlocked card opens
// its share picture. The grid is as tall as its rows and does not scroll by itself.
ColumnLayout {
    id: root
    objectName: "achievementsGrid"

    readonly property AchievementsGridState grid: view.grid
    readonly property var paint: PyloThemeScope.colours
    // Small cards: a third of the row, but no wider than 200 px on a wide page, where a third
    // would leave each card a tall empty face.
    readonly property real cellWidth: Math.min(200, Math.max(0, (width - 2 * 10) / 3))
    readonly property real cellHeight: cellWidth / 0.82

    spacing: 0

    AchievementsView { id: view }

    Component {
        id: shareSheet
        ShareCardSheet {}
    }
    Component {
        id: milestoneCard
        MilestoneCard {}
    }

    Text {
        objectName: "achievementsHeading"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: root.grid ? root.grid.heading : ""
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        wrapMode: Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.secondary
    }

    Grid {
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 10
        columnSpacing: 10

        Repeater {
            model: root.grid ? root.grid.tiles : null
            delegate: Loader {
                id: cell
                required property int index
                required property string kind
                required property string title
                required property string blurb
                required property string glyph
                required property bool unlocked
                required property int percent
                required property string spoken
                required property string shareText
                width: root.cellWidth
                height: root.cellHeight
                sourceComponent: unlocked ? unlockedCard : lockedCard

                Component {
                    id: unlockedCard
                    Pressable {
                        objectName: "achievement_" + cell.kind
                        pressedScale: 0.97
                        radius: PyloRadius.tile
                        semanticLabel: cell.spoken
                        onTapped: SheetStack.showPyloSheet(shareSheet, null, {
                            "scrollable": true,
                            "properties": {
                                "stem": root.grid.shareStem,
                                "shareText": cell.shareText,
                                "card": milestoneCard,
                                "cardValues": { "title": cell.title, "blurb": cell.blurb, "glyph": cell.glyph }
                            }
                        })
                        CardFace { anchors.fill: parent; tile: cell }
                    }
                }
                Component {
                    id: lockedCard
                    CardFace {
                        objectName: "achievement_" + cell.kind
                        tile: cell
                        Accessible.role: Accessible.StaticText
                        Accessible.name: cell.spoken
                        Accessible.description: cell.percent + "%"
                    }
                }
            }
        }
    }

    // One card: the kind's picture in a circle, the title, the description and, at the foot,
    // a tick when unlocked or the progress bar.
    component CardFace: Rectangle {
        id: face
        property Item tile
        readonly property bool done: tile ? tile.unlocked : false
        radius: PyloRadius.tile
        color: root.paint.surface
        border.width: done ? 1 : 0
        border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.4)

        ColumnLayout {
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 12; bottomMargin: 8 }
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40
                height: 40
                radius: 20
                color: face.done ? PyloContext.accent : root.paint.fill6
                BundledSvgView {
                    anchors.centerIn: parent
                    width: 19
                    height: 19
                    asset: face.tile ? face.tile.glyph : ""
                    tint: face.done ? root.paint.onAccent : root.paint.quaternary
                    Accessible.ignored: true
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 7
                horizontalAlignment: Text.AlignHCenter
                text: face.tile ? face.tile.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12 * PyloKit.textScale
                font.weight: Font.Bold
                color: face.done ? root.paint.text : root.paint.secondary
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 2
                horizontalAlignment: Text.AlignHCenter
                text: face.tile ? face.tile.blurb : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                lineHeight: 1.25
                font.pixelSize: 11 * PyloKit.textScale
                color: root.paint.tertiary
                Accessible.ignored: true
            }
            Item { Layout.fillHeight: true }
            BundledSvgView {
                Layout.alignment: Qt.AlignHCenter
                visible: face.done
                width: 13
                height: 13
                asset: "glyphs/ml_check_circle.svg"
                tint: PyloContext.accentGlyph
                Accessible.ignored: true
            }
            Rectangle {
                objectName: "achievementBar"
                Layout.fillWidth: true
                visible: !face.done
                height: 3
                radius: 1.5
                color: root.paint.fill6
                Rectangle {
                    width: parent.width * (face.tile ? face.tile.percent : 0) / 100
                    height: parent.height
                    radius: 1.5
                    color: PyloContext.accent
                }
            }
        }
    }
}
