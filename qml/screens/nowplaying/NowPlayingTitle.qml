import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The title block: the scrolling title, the private-listening pill and the artist line,
// which opens the artist's page where the song's source allows browsing.
ColumnLayout {
    id: root

    property QtObject nav
    property NowPlayingModel now
    readonly property var paint: PyloThemeScope.colours

    spacing: 0

    Marquee {
        id: title
        objectName: "npTitle"
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        // A new song starts the scrolling over.
        text: root.now ? root.now.title : ""
        textAlign: Text.AlignHCenter
        font.family: root.paint.headingFamily
        font.pixelSize: 26
        font.weight: Font.Bold
        font.letterSpacing: -0.4
        color: root.paint.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Pressable {
        id: privatePill
        objectName: "npPrivatePill"
        visible: root.now !== null && root.now.privateListening
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        Layout.bottomMargin: 4
        Layout.maximumWidth: root.width - 64
        implicitWidth: pillRow.implicitWidth + 24
        implicitHeight: pillRow.implicitHeight + 8
        radius: height / 2
        pressedScale: 0.96
        semanticLabel: pillText.text
        onTapped: root.now.endPrivateListening()

        Rectangle {
            width: privatePill.width
            height: privatePill.height
            radius: height / 2
            color: root.paint.fill10
            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    id: pillText
                    width: Math.min(implicitWidth, privatePill.Layout.maximumWidth - 24)
                    text: KitTexts.revision, KitTexts.text("npPrivate")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.3
                    color: root.paint.secondary
                }
            }
        }
    }

    Pressable {
        id: artist
        objectName: "npArtist"
        Layout.fillWidth: true
        Layout.topMargin: 2
        Layout.bottomMargin: 12
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        implicitHeight: artistText.implicitHeight
        enabled: root.now !== null && root.now.canOpenArtist
        pressedScale: 0.97
        radius: PyloRadius.chip
        underline: true
        semanticLabel: artistText.text
        onTapped: if (root.nav) root.nav.openArtist(root.now.artist)

        Text {
            id: artistText
            width: artist.width
            horizontalAlignment: Text.AlignHCenter
            text: root.now ? root.now.artist : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 14
            font.underline: artist.underlined
            color: root.paint.secondary
        }
    }
}
