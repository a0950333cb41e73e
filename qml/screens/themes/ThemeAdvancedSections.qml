import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The advanced mode's twelve sections, each with its reset link, then "Copy as text". Every
// value and rule is the editor's advanced state; this only lays them out.
ColumnLayout {
    id: root

    property ThemeEditorState editor
    readonly property ThemeAdvancedState advanced: editor ? editor.advanced : null
    readonly property var paint: PyloThemeScope.colours
    readonly property var t: (k) => (KitTexts.revision, KitTexts.text(k))

    spacing: 0

    component SubLabel: Text {
        Layout.fillWidth: true
        Layout.topMargin: 8
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14 * PyloKit.textScale
        color: root.paint.text
    }

    component Note: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.tertiary
    }

    // A label and a wrap of chips, one selected; `options` are [id, label] pairs.
    component Choices: ColumnLayout {
        id: choices
        property string key
        property string label
        property var options: []
        property string selected
        signal chosen(string id)
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: choices.label
            textFormat: Text.PlainText
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.text
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: choices.options
                PyloChip {
                    required property var modelData
                    objectName: choices.key + "-" + modelData[0]
                    label: modelData[1]
                    selected: choices.selected === modelData[0]
                    exclusive: true
                    onTapped: choices.chosen(modelData[0])
                }
            }
        }
    }

    component SwitchLine: PyloSwitchRow {
        id: line
        Layout.fillWidth: true
        implicitWidth: 0
        implicitHeight: Math.max(lineText.implicitHeight, lineSwitch.implicitHeight) + 24
        radius: PyloRadius.control
        Text {
            id: lineText
            anchors { left: parent.left; right: lineSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: line.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.text
        }
        PyloSwitch {
            id: lineSwitch
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            value: line.value
        }
    }

    // One colour: its swatch, label and value; a set override has a clear button.
    component ColourRow: Pressable {
        id: row
        property string label
        property color swatch
        property string detail
        property bool clearable
        signal cleared()
        Layout.fillWidth: true
        implicitHeight: 56
        pressedScale: 0.985
        semanticLabel: label
        Accessible.role: Accessible.Button
        Accessible.description: detail
        RowLayout {
            anchors.fill: parent
            spacing: 12
            Rectangle { width: 28; height: 28; radius: 14; color: row.swatch; border.width: 1; border.color: root.paint.hairline }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { Layout.fillWidth: true; text: row.label; textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 15 * PyloKit.textScale; color: root.paint.text; Accessible.ignored: true }
                Text { Layout.fillWidth: true; text: row.detail; textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 12 * PyloKit.textScale; color: root.paint.secondary; Accessible.ignored: true }
            }
            CircleIconButton {
                visible: row.clearable
                objectName: row.objectName + "-clear"
                icon: "glyphs/close.svg"
                size: 44
                iconSize: 18
                circleFill: "transparent"
                label: root.t("pcClear")
                tooltip: root.t("pcClear")
                Accessible.description: row.label
                onTapped: row.cleared()
            }
            SheetChevron { visible: !row.clearable }
        }
    }

    Repeater {
        model: root.advanced ? root.advanced.sectionNames : []
        ColumnLayout {
            id: section
            required property string modelData
            required property int index
            readonly property var info: root.advanced ? root.advanced.sections[index] : ({})
            objectName: "theme-editor-section-" + modelData
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.bottomMargin: 8
                spacing: 12
                SectionLabel { Layout.fillWidth: true; text: section.info.title || "" }
                ToolbarLink {
                    objectName: "theme-editor-reset-" + section.modelData
                    visible: !!section.info.resettable
                    semanticLabel: root.t("kbReset")
                    Accessible.description: section.info.title || ""
                    onTapped: root.advanced.resetSection(section.modelData)
                    Text {
                        text: root.t("kbReset")
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: PyloContext.accentText
                        Accessible.ignored: true
                    }
                }
            }

            Repeater {
                model: section.info.rows || []
                ColourRow {
                    required property var modelData
                    objectName: "theme-editor-token-" + modelData.name
                    label: modelData.label
                    swatch: modelData.colour
                    detail: modelData.detail
                    clearable: modelData.clearable
                    onTapped: root.advanced.pickToken(modelData.name)
                    onCleared: root.advanced.clearToken(modelData.name)
                }
            }

            Loader {
                Layout.fillWidth: true
                active: ["accent", "type", "shape", "glass", "player", "background"].indexOf(section.modelData) >= 0
                sourceComponent: ({ accent: accentRows, type: typeRows, shape: shapeRows, glass: glassRows,
                                    player: playerRows, background: backgroundRows })[section.modelData] || null
            }
        }
    }

    Component {
        id: accentRows
        ColumnLayout {
            spacing: 0
            AccentChoice { Layout.fillWidth: true; editor: root.editor }
            Repeater {
                model: root.advanced ? root.advanced.inks : []
                ColourRow {
                    required property var modelData
                    Layout.topMargin: index === 0 ? 8 : 0
                    required property int index
                    objectName: "theme-editor-ink-" + modelData.key
                    label: modelData.label
                    swatch: modelData.colour
                    detail: modelData.detail
                    onTapped: root.advanced.pickInk(modelData.key === "light")
                }
            }
        }
    }

    Component {
        id: typeRows
        ColumnLayout {
            spacing: 0
            Repeater {
                model: root.advanced ? 2 : 0
                ColumnLayout {
                    id: face
                    required property int index
                    readonly property var choice: root.advanced.faces[index]
                    Layout.fillWidth: true
                    spacing: 0
                    Choices {
                        key: "theme-editor-" + face.choice.key
                        label: face.choice.label
                        options: face.choice.options.map((o) => [o.id, o.label])
                        selected: face.choice.selected
                        onChosen: (id) => root.advanced.chooseFace(face.index === 0, id)
                    }
                    GhostButton {
                        objectName: "theme-editor-" + face.choice.key + "-more"
                        label: root.t("thmMoreFonts")
                        onTapped: root.editor.pickFont(face.index === 0)
                    }
                    Note {
                        objectName: "theme-editor-" + face.choice.key + "-missing"
                        Layout.topMargin: 8
                        visible: face.choice.missing !== ""
                        text: face.choice.missing
                    }
                }
            }
        }
    }

    Component {
        id: shapeRows
        ColumnLayout {
            spacing: 0
            SubLabel { text: root.t("thmRoundness") }
            EditorSlider {
                objectName: "theme-editor-adv-roundness"
                Layout.fillWidth: true
                label: root.t("thmRoundness")
                from: 0
                to: 2
                value: root.editor.roundness
                valueText: Math.round(value * 100) + "%"
                onMoved: (v) => root.editor.setRoundness(v)
            }
            Choices {
                key: "theme-editor-density"
                label: root.t("thmSpacing")
                options: [["compact", root.t("thmCompact")], ["normal", root.t("thmNormal")], ["roomy", root.t("thmRoomy")]]
                selected: root.advanced.density
                onChosen: (id) => root.advanced.chooseDensity(id)
            }
            Choices {
                key: "theme-editor-cards"
                label: root.t("thmTCard")
                options: [["flat", root.t("thmCardFlat")], ["outlined", root.t("thmCardOutlined")], ["elevated", root.t("thmCardRaised")]]
                selected: root.advanced.cardStyle
                onChosen: (id) => root.advanced.chooseCardStyle(id)
            }
            SubLabel { text: root.t("thmGlow") }
            EditorSlider {
                objectName: "theme-editor-glow"
                Layout.fillWidth: true
                label: root.t("thmGlow")
                from: 0
                to: 0.6
                value: root.advanced.glow
                valueText: root.advanced.glowText
                onMoved: (v) => root.advanced.setGlow(v)
            }
        }
    }

    Component {
        id: glassRows
        ColumnLayout {
            spacing: 0
            SubLabel { text: root.t("thmGlass") }
            EditorSlider {
                objectName: "theme-editor-adv-glass"
                Layout.fillWidth: true
                label: root.t("thmGlass")
                from: 0
                to: 40
                value: root.editor.glassBlur
                valueText: Math.round(value)
                onMoved: (v) => root.editor.setGlassBlur(v)
            }
            SubLabel { text: root.t("thmFrost") }
            EditorSlider {
                objectName: "theme-editor-frost"
                Layout.fillWidth: true
                label: root.t("thmFrost")
                from: root.advanced.frostFrom
                to: 1
                value: root.advanced.frost
                valueText: root.advanced.frostText
                onMoved: (v) => root.advanced.setFrost(v)
            }
            Note { Layout.topMargin: 8; text: root.t("thmGlassSub") }
        }
    }

    Component {
        id: playerRows
        ColumnLayout {
            spacing: 0
            PlayerPreview {
                objectName: "theme-editor-player-preview"
                Layout.fillWidth: true
                theme: root.editor.draft
                light: root.editor.previewLight
            }
            Item { implicitHeight: 8 }
            Choices {
                key: "theme-editor-art"
                label: root.t("thmCoverShape")
                options: [["rounded", root.t("thmShapeRounded")], ["square", root.t("thmShapeSquare")], ["circle", root.t("thmShapeCircle")]]
                selected: root.advanced.artShape
                onChosen: (id) => root.advanced.chooseArtShape(id)
            }
            SwitchLine {
                objectName: "theme-editor-art-shadow"
                label: root.t("thmCoverShadow")
                value: root.advanced.artShadow
                toggle: function () { root.advanced.toggleArtShadow() }
            }
            SwitchLine {
                objectName: "theme-editor-art-glow"
                label: root.t("thmCoverGlow")
                value: root.advanced.coverGlow
                toggle: function () { root.advanced.toggleCoverGlow() }
            }
        }
    }

    Component {
        id: backgroundRows
        ColumnLayout {
            spacing: 0
            Note { text: root.t("thmBackgroundSub") }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 8
                Repeater {
                    model: root.advanced.backgrounds
                    PyloChip {
                        required property var modelData
                        objectName: modelData.index < 0 ? "theme-editor-bg-none" : "theme-editor-bg-" + modelData.label
                        label: modelData.label
                        selected: modelData.selected
                        exclusive: true
                        onTapped: root.advanced.chooseBackground(modelData.index)
                    }
                }
            }
            SwitchLine {
                objectName: "theme-editor-bg-motion"
                visible: root.advanced.hasGradient
                label: root.t("bdMotion")
                value: root.advanced.gradientMoving
                toggle: function () { root.advanced.toggleMotion() }
            }
        }
    }

    Item { implicitHeight: 12 }
    GhostButton {
        objectName: "theme-editor-copy"
        label: root.t("thmCopyText")
        onTapped: root.advanced.copyAsText()
    }
}
