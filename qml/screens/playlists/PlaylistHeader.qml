import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The top of a playlist page: cover, name, counts and description; the fill and missing-song
// banners; Play and Shuffle with the add button. The large title is the bar's to watch.
Item {
    id: root

    property PlaylistScreenState page
    property Item screen
    readonly property Item titleItem: titleText
    readonly property var paint: PyloThemeScope.colours

    height: head.implicitHeight

    Column {
        id: head
        readonly property real titleWidest: PyloKit.widestWord(root.page ? root.page.title : "", titleText.font)
        // The cover stands above the text when a word of the name cannot fit beside it.
        readonly property bool stacked: titleWidest > width - 112 - 16
        x: 24
        width: parent.width - 48
        spacing: 16

        Flow {
            width: head.width
            spacing: 16
            PlaylistArt {
                objectName: "playlistCover"
                size: 112
                radius: PyloRadius.card
                coverPath: root.page ? root.page.coverPath : ""
                hasTrack: root.page !== null && root.page.hasFirstTrack
                trackCoverPath: root.page ? root.page.firstCoverPath : ""
                trackCoverUrl: root.page ? root.page.firstCoverUrl : ""
                gradientStart: root.page ? root.page.gradientStart : "#555555"
                gradientEnd: root.page ? root.page.gradientEnd : "#333333"
            }
            Column {
                width: head.stacked ? head.width : head.width - 112 - 16
                height: head.stacked ? implicitHeight : 112
                Item { width: 1; height: head.stacked ? 0 : Math.max(0, 112 - texts.implicitHeight) }
                Column {
                    id: texts
                    width: parent.width
                    spacing: 4
                    Text {
                        id: titleText
                        objectName: "playlistTitle"
                        width: parent.width
                        text: root.page ? root.page.title : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        font.family: root.paint.headingFamily
                        font.pixelSize: 26 * PyloKit.textScale
                        font.weight: Font.Bold
                        font.letterSpacing: -0.4
                        color: root.paint.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "playlistCountLine"
                        width: parent.width
                        text: root.page ? root.page.countLine : ""
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.tertiary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "playlistDescription"
                        width: parent.width
                        visible: text.length > 0
                        text: root.page ? root.page.description : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 13 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        FillBanner {
            width: head.width
            visible: root.page !== null && root.page.fillShown
            page: root.page
        }

        MissingBanner {
            width: head.width
            visible: root.page !== null && root.page.placeholderCount > 0
            page: root.page
        }

        RowLayout {
            width: head.width
            visible: root.page !== null && root.page.hasRows
            spacing: 10
            ButtonPair {
                Layout.fillWidth: true
                labels: [play.label, shuffle.label]
                AccentButton {
                    id: play
                    objectName: "playlistPlay"
                    expand: true
                    label: (KitTexts.revision, KitTexts.text("commonPlay"))
                    onTapped: root.page.playAll()
                }
                GhostButton {
                    id: shuffle
                    objectName: "playlistShuffle"
                    expand: true
                    label: (KitTexts.revision, KitTexts.text("commonShuffle"))
                    onTapped: root.page.shuffleAll()
                }
            }
            CircleIconButton {
                objectName: "playlistAddSongs"
                Layout.alignment: Qt.AlignTop
                visible: root.page !== null && root.page.canAddSongs
                label: (KitTexts.revision, KitTexts.text("a11yAddSongs"))
                tooltip: label
                icon: "glyphs/playlist_add.svg"
                onTapped: root.page.addSongs()
            }
        }
    }
}
