import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The playback speed: the readout (tap to type an exact one), the slider from 0.25× to 4×,
// a step slower or faster, back to 1×, the presets and a note on the skip buttons' holds.
SheetShell {
    id: root
    objectName: "speedSheet"

    readonly property SpeedSheetState speed: view.speed
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    heightFactor: 0.9
    scrollable: false

    SpeedView { id: view }

    Connections {
        target: root.speed
        function onClicked() { PyloHaptics.select() }
    }

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.windowHeight * 0.9 - 80)
        implicitHeight: height
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            width: parent.width - 48
            spacing: 0
            visible: root.speed !== null

            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("spdPlaybackSpeed"))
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
                objectName: "speedLine"
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: root.speed ? root.speed.line : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
            }

            Pressable {
                id: readout
                objectName: "speedReadout"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                pressedScale: 0.96
                semanticLabel: (root.speed ? root.speed.readout : "") + ", " + (root.speed ? root.speed.readoutCaption : "")
                implicitWidth: readoutColumn.implicitWidth + 24
                implicitHeight: readoutColumn.implicitHeight + 8
                onTapped: {
                    const state = root.speed
                    KitDialogs.showPyloTextPrompt(KitTexts.text("spdSet"), KitTexts.text("sheetExactSpeed"), function(text) {
                        if (text !== undefined && state) state.setExact(text)
                    }, { body: state.rangeText(), initial: state.exactInitial, inputHints: Qt.ImhFormattedNumbersOnly })
                }
                Column {
                    id: readoutColumn
                    anchors.centerIn: parent
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.speed ? root.speed.readout : ""
                        textFormat: Text.PlainText
                        font.family: root.paint.headingFamily
                        font.pixelSize: 44
                        font.weight: Font.Bold
                        color: root.speed && root.speed.accentReadout ? PyloContext.accentText : root.paint.text
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.speed ? root.speed.readoutCaption : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: root.paint.tertiary
                    }
                }
            }

            SpeedSlider {
                Layout.fillWidth: true
                Layout.topMargin: 12
                speed: root.speed
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 10
                CircleIconButton {
                    objectName: "speedSlower"
                    icon: "glyphs/minus.svg"
                    size: 46
                    iconSize: 18
                    circleFill: root.paint.fill8
                    label: (KitTexts.revision, KitTexts.text("a11ySlower"))
                    tooltip: label
                    onTapped: root.speed.slower()
                }
                AccentButton {
                    objectName: "speedReset"
                    Layout.fillWidth: true
                    visible: root.speed !== null && !root.speed.normal
                    expand: true
                    desktop: root.desktop
                    label: (KitTexts.revision, KitTexts.text("spdResetToOne"))
                    onTapped: root.speed.reset()
                }
                Text {
                    Layout.fillWidth: true
                    visible: root.speed !== null && root.speed.normal
                    horizontalAlignment: Text.AlignHCenter
                    text: (KitTexts.revision, KitTexts.text("spdNormalSpeed"))
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: root.paint.secondary
                }
                CircleIconButton {
                    objectName: "speedFaster"
                    icon: "glyphs/plus.svg"
                    size: 46
                    iconSize: 18
                    circleFill: root.paint.fill8
                    label: (KitTexts.revision, KitTexts.text("a11yFaster"))
                    tooltip: label
                    onTapped: root.speed.faster()
                }
            }

            SectionLabel {
                Layout.topMargin: 20
                Layout.bottomMargin: 8
                text: (KitTexts.revision, KitTexts.text("secPresets"))
            }
            Grid {
                id: presets
                objectName: "speedPresets"
                readonly property real rowWidth: root.width - 48
                readonly property real widest: PyloKit.widestWord("0.75×", Qt.font({ pixelSize: 14, weight: Font.Bold }))
                Layout.preferredWidth: rowWidth
                columns: root.speed ? root.speed.perLine(rowWidth, widest) : 6
                spacing: 6
                Repeater {
                    model: root.speed ? root.speed.presets : []
                    delegate: Pressable {
                        required property var modelData
                        objectName: "speedPreset_" + modelData.label
                        width: (presets.rowWidth - (presets.columns - 1) * presets.spacing) / presets.columns
                        height: 44
                        radius: PyloRadius.control
                        pressedScale: 0.97
                        semanticLabel: modelData.label
                        Accessible.role: Accessible.RadioButton
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        onTapped: root.speed.pick(modelData.speed)
                        Rectangle {
                            anchors.fill: parent
                            radius: PyloRadius.control
                            color: modelData.selected ? PyloContext.accent : root.paint.fill8
                        }
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            text: modelData.label
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: modelData.selected ? root.paint.onAccent : root.paint.text
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.bottomMargin: 12
                radius: PyloRadius.control
                color: root.paint.fill8
                implicitHeight: note.implicitHeight + 24
                Text {
                    id: note
                    x: 12
                    y: 12
                    width: parent.width - 24
                    objectName: "speedHoldNote"
                    // The skip buttons named in the words are drawn as the kit's pictures.
                    text: "\u261D  " + (KitTexts.revision, KitTexts.withPictures(KitTexts.text("spdHoldNote"), color, 13))
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.secondary
                }
            }
        }
    }
}
