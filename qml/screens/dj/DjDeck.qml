import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One deck: its header with the load button, the platter beside the pitch fader (on the
// outer edge), and the transport row.
Item {
    id: root

    property DeckView deck
    property DeckSpectrum spectrum
    readonly property var paint: PyloThemeScope.colours
    readonly property bool shown: deck !== null
    signal pick()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        visible: root.shown

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                implicitWidth: 22
                implicitHeight: 22
                radius: 6
                color: PyloContext.accent
                Text {
                    anchors.centerIn: parent
                    text: root.shown ? root.deck.letter : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "deckTitle"
                    Layout.fillWidth: true
                    text: root.shown ? root.deck.title : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.shown && root.deck.hasTrack ? root.paint.text : root.paint.tertiary
                }
                Text {
                    Layout.fillWidth: true
                    visible: root.shown && root.deck.hasTrack
                    text: root.shown ? root.deck.artist : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
            GhostButton {
                objectName: "deckLoad" + (root.shown ? root.deck.letter : "")
                label: root.shown ? root.deck.loadLabel : ""
                semanticLabel: root.shown ? root.deck.loadName : ""
                onTapped: root.pick()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 14 * PyloKit.textScale * 1.4 + 44 + 32
            spacing: 8
            layoutDirection: root.shown && root.deck.deckA ? Qt.LeftToRight : Qt.RightToLeft

            ColumnLayout {
                Layout.preferredWidth: 46
                Layout.fillHeight: true
                spacing: 4
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 46
                    text: (KitTexts.revision, KitTexts.text("secPitch"))
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 1.0
                    color: root.paint.secondary
                }
                PyloSlider {
                    objectName: "deckPitch"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillHeight: true
                    orientation: Qt.Vertical
                    from: 0.5
                    to: 2.0
                    value: root.shown ? root.deck.tempo : 1
                    Accessible.name: (KitTexts.revision, KitTexts.text("secPitch")) + " " + (root.shown ? root.deck.letter : "")
                    onMoved: root.deck.setTempo(value)
                }
                ToolbarLink {
                    objectName: "deckPitchReset"
                    Layout.alignment: Qt.AlignHCenter
                    semanticLabel: root.shown ? root.deck.pitchText : ""
                    onTapped: root.deck.resetTempo()
                    Text {
                        text: root.shown ? root.deck.pitchText : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        color: PyloContext.accentText
                    }
                }
            }

            Item {
                id: square
                Layout.fillWidth: true
                Layout.fillHeight: true
                readonly property real side: Math.min(width, height)

                PlatterItem {
                    id: platter
                    objectName: "deckPlatter"
                    anchors.centerIn: parent
                    width: square.side
                    height: square.side
                    spectrum: root.spectrum
                    deckA: root.shown && root.deck.deckA
                    progress: root.shown ? root.deck.progress : 0
                    angle: root.shown ? root.deck.angle : 0
                    held: root.shown && root.deck.held
                    accent: PyloContext.pickedAccent
                    ringAccent: PyloContext.accent
                    Accessible.role: Accessible.Graphic
                    Accessible.name: root.shown ? root.deck.title : ""
                }
                ArtTile {
                    anchors.centerIn: platter
                    visible: root.shown && root.deck.hasTrack
                    size: platter.recordSide * 0.52
                    radius: size / 2
                    coverPath: root.shown ? root.deck.artPath : ""
                    rotation: root.shown ? root.deck.angle * 180 / Math.PI : 0
                }
                MouseArea {
                    anchors.fill: platter
                    enabled: root.shown && root.deck.hasTrack
                    preventStealing: true
                    property bool dragging: false
                    onPressed: (mouse) => { dragging = false }
                    onPositionChanged: (mouse) => {
                        if (!dragging) {
                            dragging = true
                            root.deck.grab(mouse.x, mouse.y, width, height)
                        } else {
                            root.deck.drag(mouse.x, mouse.y, width, height)
                        }
                    }
                    onReleased: { if (dragging) root.deck.letGo(); dragging = false }
                    onCanceled: { if (dragging) root.deck.letGo(); dragging = false }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            CircleIconButton {
                objectName: "deckPlay" + (root.shown ? root.deck.letter : "")
                tapSize: 44
                size: 46
                iconSize: 22
                enabled: root.shown && root.deck.hasTrack
                icon: root.shown && root.deck.playing ? "glyphs/pause.svg" : "glyphs/play.svg"
                label: root.shown ? root.deck.playLabel : ""
                circleFill: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b,
                                    root.shown && root.deck.hasTrack ? 0.18 : 0.07)
                ink: root.shown && root.deck.hasTrack ? PyloContext.accentGlyph : root.paint.ops.dim(0.3)
                onTapped: root.deck.togglePlay()
            }
            Pressable {
                objectName: "deckCue" + (root.shown ? root.deck.letter : "")
                Layout.fillWidth: true
                implicitHeight: 40
                radius: 10
                themeFill: root.paint.fill8
                pressedScale: 0.97
                enabled: root.shown && root.deck.hasTrack
                semanticLabel: cue.text
                onTapped: root.deck.cue()
                Text {
                    id: cue
                    anchors.centerIn: parent
                    text: root.shown ? root.deck.cueLabel : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 1.0
                    color: root.shown && root.deck.hasTrack ? root.paint.text : root.paint.tertiary
                }
            }
            ColumnLayout {
                spacing: 0
                Text {
                    objectName: "deckPosition"
                    Layout.alignment: Qt.AlignRight
                    text: root.shown ? root.deck.positionText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13 * PyloKit.textScale
                    color: root.paint.text
                }
                Text {
                    Layout.alignment: Qt.AlignRight
                    text: root.shown ? root.deck.lengthText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 11 * PyloKit.textScale
                    color: root.paint.tertiary
                }
            }
        }
    }
}
