import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// "Paste a link": a playlist of the catalogue or the video site, read into a new playlist.
SheetShell {
    id: root
    objectName: "linkSheet"

    readonly property LinkSheetState link: SheetStack.propertiesOf(sheetId).link || null
    readonly property bool busy: link !== null && link.busy

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("impFromLink"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PyloTextField {
            id: field
            objectName: "linkField"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            enabled: !root.busy
            placeholderText: (KitTexts.revision, KitTexts.text("impLinkHint"))
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            focus: true
            Component.onCompleted: forceActiveFocus()
            onTextEdited: if (root.link) root.link.text = text
            onAccepted: if (root.link) root.link.go()
        }
        Text {
            objectName: "linkProblem"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            text: root.link ? root.link.problem : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            visible: root.busy
            Layout.leftMargin: 24
            Layout.topMargin: 8
            spacing: 8
            BusyIndicator {
                running: root.busy
                width: 18
                height: 18
                Accessible.ignored: true
            }
            Text {
                text: (KitTexts.revision, KitTexts.text("impReadingLink"))
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.paint.secondary
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
        AccentButton {
            objectName: "linkGo"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 24
            Layout.topMargin: 12
            enabled: !root.busy
            label: (KitTexts.revision, KitTexts.text("impLinkGo"))
            Accessible.name: label
            onTapped: root.link.go()
        }
        Repeater {
            model: ["impLinkSpotifyNote", "impYoutubeTerms"]
            delegate: Text {
                required property string modelData
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                text: (KitTexts.revision, KitTexts.text(modelData))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.tertiary
            }
        }
        SheetOption {
            objectName: "linkTerms"
            Layout.fillWidth: true
            Layout.topMargin: 4
            icon: "\u2630"
            label: (KitTexts.revision, KitTexts.text("impYoutubeTermsLink"))
            trailing: Component { Text { text: "\u2197"; font.pixelSize: 16; color: root.paint.tertiary } }
            onPicked: root.link.openTerms()
        }
    }
}
