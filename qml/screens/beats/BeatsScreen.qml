import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry. The drum
// pads, the tempo with play and stop, the sixteen-step loop with a row per pad, and the bottom
// bar that adds a sound or clears the loop; the header's Save opens the save sheet.
Rectangle {
    id: root
    objectName: "beatsScreen"

    property QtObject nav
    property QtObject entry

    readonly property BeatsScreenState beats: view.beats
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent

    color: PageBackdrop.shown ? "transparent" : paint.bg

    BeatsView { id: view }

    PyloHeader {
        id: header
        objectName: "beatsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "beatsBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("commonBeats"))
        }
        actions: RowLayout {
            spacing: 8
            BusyIndicator {
                visible: root.beats !== null && root.beats.starting
                running: visible
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
            GhostButton {
                objectName: "beatsSave"
                label: (KitTexts.revision, KitTexts.text("commonSave"))
                onTapped: SheetStack.showPyloSheet(saveSheet)
            }
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: bottomBar.top }
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 8
            width: scroller.width - 32
            spacing: 16
            visible: root.beats !== null

            Text {
                objectName: "beatsNoEngine"
                Layout.fillWidth: true
                visible: root.beats !== null && root.beats.unavailable
                text: (KitTexts.revision, KitTexts.text("btNoEngine"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.dangerText
            }

            Rectangle {
                objectName: "beatsTransport"
                Layout.fillWidth: true
                implicitHeight: transport.implicitHeight + 24
                radius: 14
                color: root.paint.fill8
                border.width: root.beats && root.beats.running ? 1 : 0
                border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.45)
                RowLayout {
                    id: transport
                    anchors { fill: parent; margins: 12 }
                    spacing: 12
                    ColumnLayout {
                        spacing: 0
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: root.beats ? root.beats.bpm : ""
                            textFormat: Text.PlainText
                            font.family: root.paint.headingFamily
                            font.pixelSize: 28 * PyloKit.textScale
                            font.weight: Font.Bold
                            color: root.paint.text
                        }
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: (KitTexts.revision, KitTexts.text("cmnBpm"))
                            textFormat: Text.PlainText
                            font.pixelSize: 11 * PyloKit.textScale
                            color: root.paint.tertiary
                        }
                    }
                    PyloSlider {
                        objectName: "beatsTempo"
                        Layout.fillWidth: true
                        from: 60
                        to: 200
                        value: root.beats ? root.beats.sliderBpm : 120
                        Accessible.name: (KitTexts.revision, KitTexts.text("cmnBpm"))
                        onMoved: root.beats.setBpm(value)
                    }
                    CircleIconButton {
                        objectName: "beatsPlay"
                        size: 46
                        iconSize: 22
                        icon: root.beats && root.beats.running ? "glyphs/stop.svg" : "glyphs/play.svg"
                        label: root.beats ? root.beats.playLabel : ""
                        circleFill: root.beats && root.beats.running ? root.accent : root.paint.fill10
                        ink: root.beats && root.beats.running ? "white" : root.paint.text
                        onTapped: root.beats.toggleSequencer()
                    }
                }
            }

            BeatPads {
                Layout.fillWidth: true
                beats: root.beats
            }

            BeatLoop {
                Layout.fillWidth: true
                beats: root.beats
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: bar.implicitHeight + 20
        color: root.paint.bg
        Rectangle {
            width: parent.width
            height: 1
            color: root.paint.fill8
        }
        // Lined up with the page's content above it, as every pair of actions is.
        ButtonPair {
            id: bar
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            labels: [addSound.label, clear.label]
            GhostButton {
                id: addSound
                objectName: "beatsAddSound"
                expand: true
                label: (KitTexts.revision, KitTexts.text("commonAddSound"))
                onTapped: root.beats.addSound()
            }
            GhostButton {
                id: clear
                objectName: "beatsClear"
                expand: true
                label: (KitTexts.revision, KitTexts.text("pcClear"))
                onTapped: root.beats.clear()
            }
        }
    }

    Component {
        id: saveSheet
        BeatSaveSheet { beats: root.beats }
    }
}
