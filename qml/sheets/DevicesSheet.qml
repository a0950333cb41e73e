import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The account's other devices with what each plays: pause, resume or skip there, or take the
// song over here.
SheetShell {
    id: root
    objectName: "devicesSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property DevicesSheetState devices: props.devices || null
    readonly property var paint: PyloThemeScope.colours

    Connections {
        target: root.devices
        function onContinued(message, close) {
            ToastQueue.showPyloToast(message)
            if (close) SheetStack.close(root.sheetId, null)
        }
    }

    // A small remote button: the glyph on the shared tappable wrapper.
    component Tap: Pressable {
        id: tap
        property string glyph
        property string label
        implicitWidth: 36
        implicitHeight: 28
        radius: PyloRadius.chip
        pressedScale: 0.88
        semanticLabel: label
        Accessible.role: Accessible.Button
        KitGlyph {
            anchors.centerIn: parent
            glyph: tap.glyph
            size: 20
            color: root.paint.text
        }
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("dvTitle"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "devicesNone"
            Layout.fillWidth: true
            Layout.topMargin: 14
            visible: root.devices === null || root.devices.empty
            text: (KitTexts.revision, KitTexts.text("dvNone"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.tertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: root.devices ? root.devices.rows : null
            delegate: Rectangle {
                id: card
                required property int index
                required property string name
                required property string icon
                required property string songLine
                required property bool hasTrack
                required property bool playing

                objectName: "deviceRow-" + index
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: cardColumn.implicitHeight + 24
                radius: PyloRadius.tile
                color: root.paint.fill8
                Accessible.role: Accessible.ListItem
                Accessible.name: name

                ColumnLayout {
                    id: cardColumn
                    x: 14
                    y: 12
                    width: parent.width - 28
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        KitGlyph {
                            glyph: card.icon
                            size: 18
                            color: card.playing ? PyloContext.accentGlyph : root.paint.ops.dim(0.5)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: card.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: root.paint.headingFamily
                                font.pixelSize: 15 * PyloKit.textScale
                                font.weight: Font.DemiBold
                                color: root.paint.text
                            }
                            Text {
                                Layout.fillWidth: true
                                text: card.songLine
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 12 * PyloKit.textScale
                                color: root.paint.secondary
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        visible: card.hasTrack
                        spacing: 0
                        Tap {
                            objectName: "devicePrevious-" + card.index
                            glyph: "glyphs/skip_previous.svg"
                            label: (KitTexts.revision, KitTexts.text("a11yPreviousTrack"))
                            onTapped: root.devices.previous(card.index)
                        }
                        Tap {
                            objectName: "devicePlayPause-" + card.index
                            glyph: card.playing ? "glyphs/pause.svg" : "glyphs/play.svg"
                            label: (KitTexts.revision, KitTexts.text(card.playing ? "commonPause" : "commonPlay"))
                            onTapped: root.devices.playOrPause(card.index)
                        }
                        Tap {
                            objectName: "deviceNext-" + card.index
                            glyph: "glyphs/skip_next.svg"
                            label: (KitTexts.revision, KitTexts.text("a11yNextTrack"))
                            onTapped: root.devices.next(card.index)
                        }
                        Item { Layout.fillWidth: true }
                        AccentButton {
                            objectName: "deviceContinue-" + card.index
                            label: (KitTexts.revision, KitTexts.text("dvContinueHere"))
                            pressedScale: 0.96
                            textSize: 12
                            padLeft: 14
                            padRight: 14
                            padTop: 6
                            padBottom: 6
                            Accessible.role: Accessible.Button
                            onTapped: root.devices.continueHere(card.index)
                        }
                    }
                }
            }
        }

        Text {
            objectName: "devicesFooter"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            text: root.devices ? (KitTexts.revision, root.devices.footer) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.tertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
