import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry. The song
// playing on top, the queue in queue order on a panel below, and the button that clears it.
// Files dropped on the panel join the queue.
Rectangle {
    id: root
    objectName: "queueScreen"

    property QtObject nav
    property QtObject entry

    readonly property QueueScreenState queue: view.queue
    readonly property var paint: PyloThemeScope.colours
    readonly property bool hasEntries: queue !== null && queue.hasEntries
    // At a text scale where titles take two lines the button scrolls after the last row.
    readonly property bool buttonInList: PyloKit.textScale >= 1.6

    function close() {
        if (nav) nav.closeQueue(hasEntries)
    }

    color: PageBackdrop.shown ? "transparent" : paint.bg

    QueueView { id: view }

    // A band of the cover's colour fading down behind the header.
    Rectangle {
        id: glow
        objectName: "queueGlow"
        readonly property color tint: root.queue ? root.paint.ops.tintSurface(root.queue.glowColour) : "transparent"
        visible: root.queue !== null && root.queue.glowShown && !root.paint.highContrast
        width: parent.width
        height: 180
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0.8) }
            GradientStop { position: 0.75; color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0) }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "queueHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 24
            spacing: 14

            CircleIconButton {
                objectName: "queueClose"
                label: (KitTexts.revision, KitTexts.text("a11yCloseQueue"))
                size: 38
                tapSize: 44
                iconSize: 18
                circleFill: root.paint.fill10
                glyph: Component {
                    BundledSvgView {
                        asset: "glyphs/chevron.svg"
                        tint: root.paint.text
                        rotation: 90
                    }
                }
                onTapped: root.close()
            }
            ArtTile {
                visible: root.queue !== null && root.queue.hasCurrent
                size: 48
                radius: PyloRadius.control
                coverPath: root.queue ? root.queue.currentCoverPath : ""
                coverUrl: root.queue ? root.queue.currentCoverUrl : ""
                gradientStart: root.queue ? root.queue.currentGradientStart : "#555555"
                gradientEnd: root.queue ? root.queue.currentGradientEnd : "#333333"
            }
            ColumnLayout {
                visible: root.queue !== null && root.queue.hasCurrent
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: (KitTexts.revision, KitTexts.text("npNowPlaying"))
                    textFormat: Text.PlainText
                    font: PyloType.eyebrow
                    color: root.paint.tertiary
                }
                Text {
                    objectName: "queueNowLine"
                    Layout.fillWidth: true
                    text: root.queue ? root.queue.currentLine : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    maximumLineCount: 1
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
            }
            Item { Layout.fillWidth: true; visible: root.queue === null || !root.queue.hasCurrent }
        }

        Rectangle {
            id: panel
            objectName: "queuePanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 18
            color: root.paint.surface
            radius: PyloRadius.sheet

            // Square lower corners: only the top is rounded.
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: parent.radius
                color: parent.color
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 12
                    Layout.bottomMargin: 8
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 4
                    radius: 2
                    color: root.paint.ops.dim(0.2)
                    Accessible.ignored: true
                }

                Flow {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 8
                    spacing: 16
                    readonly property bool oneLine: upNext.implicitWidth + countLine.implicitWidth + 16 <= width

                    ScreenTitle {
                        id: upNext
                        text: (KitTexts.revision, KitTexts.text("npUpNext"))
                        font.family: root.paint.headingFamily
                        font.pixelSize: 20 * PyloKit.textScale
                        font.weight: Font.Bold
                    }
                    Item {
                        width: parent.oneLine ? parent.width - upNext.implicitWidth - 32 - countLine.implicitWidth : 0
                        height: 1
                        visible: parent.oneLine
                    }
                    Text {
                        id: countLine
                        objectName: "queueCountLine"
                        height: parent.oneLine ? upNext.height : implicitHeight
                        verticalAlignment: Text.AlignBottom
                        text: root.queue ? root.queue.countLine : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.secondary
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    QueueList {
                        id: list
                        anchors.fill: parent
                        visible: root.hasEntries
                        nav: root.nav
                        sharesState: true
                        sharedState: root.queue
                        footer: root.buttonInList ? stackedButton : null
                    }
                    EmptyState {
                        objectName: "queueEmpty"
                        anchors.fill: parent
                        visible: root.queue !== null && !root.hasEntries
                        icon: "\u2261"
                        title: (KitTexts.revision, KitTexts.text("queueEmpty"))
                        body: (KitTexts.revision, KitTexts.text("quPlaySomething"))
                        actionLabel: (KitTexts.revision, KitTexts.text("plBrowseLibrary"))
                        action: function() { if (root.nav) root.nav.goLibrary("") }
                        textScale: PyloKit.textScale
                    }

                    // The window's drop area hands the audio files of a drop here to the queue.
                    DropZone {
                        id: drop
                        objectName: "queueDropZone"
                        anchors.fill: parent
                        label: (KitTexts.revision, KitTexts.text("dropHereQueue"))
                        onDropped: (files, skipped) => { if (root.queue) root.queue.dropPaths(files, skipped) }
                    }
                    Rectangle {
                        objectName: "queueDropHint"
                        anchors.fill: parent
                        visible: drop.hovered
                        color: Qt.rgba(root.paint.bg.r, root.paint.bg.g, root.paint.bg.b, 0.72)
                        Rectangle {
                            anchors.centerIn: parent
                            width: Math.min(parent.width - 48, hint.implicitWidth + 48)
                            height: hint.implicitHeight + 40
                            radius: PyloRadius.card
                            color: root.paint.surfaceHigh
                            border.width: 2
                            border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.5)
                            Text {
                                id: hint
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, parent.parent.width - 96)
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: (KitTexts.revision, KitTexts.text("dropHereQueue"))
                                textFormat: Text.PlainText
                                font.family: root.paint.headingFamily
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: root.paint.text
                            }
                        }
                    }
                }

                // Clearing is the quiet action, saving the primary one.
                ButtonPair {
                    id: pageButtons
                    visible: root.hasEntries && !root.buttonInList
                    Layout.fillWidth: true
                    // On wide windows the pair stands centred at the width its cells take.
                    Layout.maximumWidth: desktop ? 2 * 360 + gap : Number.POSITIVE_INFINITY
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 12
                    Layout.bottomMargin: 16
                    labels: root.queue && root.queue.canSave ? [clearButton.label, saveButton.label] : [clearButton.label]
                    GhostButton {
                        id: clearButton
                        objectName: "queueClear"
                        expand: true
                        label: (KitTexts.revision, KitTexts.text("queueClear"))
                        onTapped: root.queue.clear()
                    }
                    AccentButton {
                        id: saveButton
                        objectName: "queueSaveAsPlaylist"
                        visible: root.queue !== null && root.queue.canSave
                        expand: true
                        label: (KitTexts.revision, KitTexts.text("queueSaveAsPlaylist"))
                        onTapped: root.queue.saveAsPlaylist()
                    }
                }
            }
        }
    }

    Component {
        id: stackedButton
        Item {
            width: ListView.view ? ListView.view.width : 0
            height: stacked.implicitHeight + 28
            Column {
                id: stacked
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 10
                GhostButton {
                    width: parent.width
                    expand: true
                    label: (KitTexts.revision, KitTexts.text("queueClear"))
                    onTapped: root.queue.clear()
                }
                AccentButton {
                    visible: root.queue !== null && root.queue.canSave
                    width: parent.width
                    expand: true
                    label: (KitTexts.revision, KitTexts.text("queueSaveAsPlaylist"))
                    onTapped: root.queue.saveAsPlaylist()
                }
            }
        }
    }
}
