import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// One round of name that tune over the hub: clips that grow with each try, the guess field
// or four choices, skips, then the result with the reveal. `round` is the hub's round state.
Rectangle {
    id: root
    objectName: "tuneRoundPage"

    property TuneRoundState round
    // The daily round's score card asks to be shared.
    signal share(var facts)
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property var shares: [1, 1, 2, 3, 4, 5]

    color: paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: round ? round.title : ""

    Component.onCompleted: {
        if (round) round.play()
        guessField.forceActiveFocus()
    }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: "tuneRoundBack"
            onTapped: if (root.round) root.round.close()
        }
        title: ScreenTitle {
            text: root.round ? root.round.title : ""
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: (root.round && root.round.over ? result.implicitHeight : playing.implicitHeight) + 16 + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: playing
            objectName: "tunePlaying"
            visible: root.round !== null && !root.round.over
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 0

            TuneSquares {
                Layout.alignment: Qt.AlignHCenter
                tries: root.round ? root.round.tries : []
                label: root.round ? root.round.triesLabel : ""
            }
            Row {
                id: bars
                Layout.fillWidth: true
                Layout.topMargin: 16
                Accessible.ignored: true
                Repeater {
                    model: 6
                    delegate: Rectangle {
                        required property int index
                        width: (bars.width - 12) * root.shares[index] / 16 + 2
                        height: 6
                        color: "transparent"
                        Rectangle {
                            width: parent.width - 2
                            height: 6
                            radius: 3
                            color: root.round && index <= root.round.step ? PyloContext.accent : root.paint.fill10
                        }
                    }
                }
            }
            AccentButton {
                objectName: "tunePlayClip"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                label: root.round ? root.round.playLabel : ""
                onTapped: root.round.play()
            }
            Rectangle {
                visible: root.round !== null && !root.round.easyMode
                Layout.fillWidth: true
                Layout.topMargin: 24
                implicitHeight: guessField.implicitHeight
                radius: PyloRadius.control
                color: root.paint.fill8
                KitGlyph {
                    id: searchMark
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "glyphs/search.svg"
                    size: 15
                    color: root.paint.ops.dim(0.5)
                }
                PyloTextField {
                    id: guessField
                    objectName: "tuneGuessField"
                    anchors { left: searchMark.right; leftMargin: 10; right: parent.right; rightMargin: 12 }
                    framed: false
                    topPadding: 12
                    bottomPadding: 12
                    font.pixelSize: 15 * PyloKit.textScale
                    placeholderText: (KitTexts.revision, KitTexts.text("gmGuessHint"))
                    text: root.round ? root.round.guessText : ""
                    onTextEdited: if (root.round) root.round.guessText = text
                    Keys.onReturnPressed: if (root.round && root.round.rows.length > 0) root.round.pick(0)
                    Keys.onEnterPressed: if (root.round && root.round.rows.length > 0) root.round.pick(0)
                    Keys.onDownPressed: if (guesses.count > 0) guesses.itemAt(0).forceActiveFocus()
                }
            }
            Text {
                objectName: "tuneNotThatOne"
                visible: root.round !== null && root.round.wrong
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: (KitTexts.revision, KitTexts.text("gmNotThatOne"))
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.dangerText
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Text {
                visible: root.round !== null && root.round.noMatch
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.bottomMargin: 12
                text: (KitTexts.revision, KitTexts.text("pkNoSongsMatch"))
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 0
                Repeater {
                    id: guesses
                    model: root.round ? root.round.rows : []
                    delegate: Pressable {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "tuneGuessRow"
                        Layout.fillWidth: true
                        implicitHeight: rowTexts.implicitHeight + 24
                        radius: PyloRadius.control
                        pressedScale: 0.97
                        themeFill: root.paint.fill6
                        semanticLabel: modelData.artist !== "" ? modelData.title + ", " + modelData.artist : modelData.title
                        onTapped: root.round.pick(index)
                        Keys.onUpPressed: index > 0 ? guesses.itemAt(index - 1).forceActiveFocus() : guessField.forceActiveFocus()
                        Keys.onDownPressed: if (index + 1 < guesses.count) guesses.itemAt(index + 1).forceActiveFocus()
                        ColumnLayout {
                            id: rowTexts
                            x: 4
                            y: 12
                            width: row.width - 8
                            spacing: 0
                            Text {
                                Layout.fillWidth: true
                                text: row.modelData.title
                                textFormat: Text.PlainText
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                font.family: root.paint.headingFamily
                                font.pixelSize: 15 * PyloKit.textScale
                                font.weight: Font.Medium
                                color: root.paint.text
                            }
                            Text {
                                visible: row.modelData.artist !== ""
                                Layout.fillWidth: true
                                text: row.modelData.artist
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 14 * PyloKit.textScale
                                color: root.paint.secondary
                            }
                        }
                    }
                }
            }
            GhostButton {
                objectName: "tuneSkip"
                Layout.fillWidth: true
                Layout.topMargin: 12
                label: root.round ? root.round.skipLabel : ""
                onTapped: root.round.skip()
            }
            PyloSwitchRow {
                objectName: "tuneEasyMode"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: Math.max(easyLabel.implicitHeight, easySwitch.implicitHeight) + 16
                value: root.round !== null && root.round.easyMode
                label: (KitTexts.revision, KitTexts.text("gmEasyMode"))
                toggle: function () { root.round.easyMode = !root.round.easyMode }
                Text {
                    id: easyLabel
                    anchors { left: parent.left; right: easySwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: (KitTexts.revision, KitTexts.text("gmEasyMode"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 14 * PyloKit.textScale
                    color: root.paint.text
                    Accessible.ignored: true
                }
                PyloSwitch {
                    id: easySwitch
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    value: root.round !== null && root.round.easyMode
                    Accessible.ignored: true
                }
            }
        }

        ColumnLayout {
            id: result
            objectName: "tuneResult"
            visible: root.round !== null && root.round.over
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 0

            Text {
                objectName: "tuneHeadline"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.headline : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 20 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.round && root.round.won ? PyloContext.accentText : root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ArtTile {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                size: 200
                radius: PyloRadius.tile
                coverPath: root.round ? root.round.coverPath : ""
            }
            Text {
                objectName: "tuneSongTitle"
                Layout.fillWidth: true
                Layout.topMargin: 16
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.songTitle : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 20 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                visible: text !== ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.songArtist : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TuneSquares {
                objectName: "tuneResultSquares"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                tries: root.round ? root.round.tries : []
                label: root.round ? root.round.triesLabel : ""
            }
            Text {
                visible: text !== ""
                Layout.fillWidth: true
                Layout.topMargin: 8
                horizontalAlignment: Text.AlignHCenter
                text: root.round ? root.round.streakText : ""
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AccentButton {
                id: hearAgain
                objectName: "tuneHearAgain"
                Layout.topMargin: 24
                expand: true
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("gmHearAgain"))
                onTapped: root.round.hearAgain()
            }
            GhostButton {
                objectName: "tuneShareResult"
                visible: root.round !== null && root.round.shareCard.shareText !== undefined
                Layout.topMargin: 12
                expand: true
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("commonShare"))
                onTapped: root.share(root.round.shareCard)
            }
            GhostButton {
                visible: root.round !== null && root.round.mainPaused
                Layout.topMargin: 12
                expand: true
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("gmResumeMusic"))
                onTapped: root.round.resume()
            }
            GhostButton {
                objectName: "tuneDone"
                Layout.topMargin: 12
                expand: true
                Layout.alignment: Qt.AlignHCenter
                label: (KitTexts.revision, KitTexts.text("commonDone"))
                onTapped: root.round.close()
            }
        }
    }

    // Once the round is over the keyboard lands on the result's first action.
    Connections {
        target: root.round
        function onChanged() {
            if (root.round && root.round.over && !hearAgain.activeFocus) hearAgain.forceActiveFocus()
        }
    }
}
