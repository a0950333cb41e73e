import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The theme editor: the preview of the draft, its brightness, the mode with its simple or
// advanced controls, the contrast check and the two saves. Every control edits the draft in C++; leaving with
// unsaved changes asks first.
Rectangle {
    id: root
    objectName: "themeEditorScreen"

    property QtObject nav
    property QtObject entry

    readonly property ThemeEditorState editor: view.editor
    readonly property bool advancedShown: editor !== null && editor.mode === "advanced"
    readonly property var paint: PyloThemeScope.colours
    readonly property var t: (k) => (KitTexts.revision, KitTexts.text(k))

    color: PageBackdrop.shown ? "transparent" : paint.bg

    ThemeEditorView {
        id: view
        themeText: root.entry && root.entry.themeText !== undefined ? root.entry.themeText : ""
        onColourPickerAsked: (picker) => SheetStack.showPyloSheet(colourPicker, null, { properties: { picker: picker } })
        onFontPickerAsked: (picker) => SheetStack.showPyloSheet(fontPicker, null, { properties: { picker: picker } })
    }
    Component { id: colourPicker; ColourPickerSheet {} }
    Component { id: fontPicker; FontPickerSheet {} }

    function leave() {
        if (root.editor) root.editor.leave()
        else if (root.nav) root.nav.pop()
    }

    component Heading: SectionLabel {
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.bottomMargin: 8
    }

    component PageRow: Pressable {
        id: pageRow
        property string label
        property color swatch
        property string hex
        Layout.fillWidth: true
        implicitHeight: 52
        pressedScale: 0.985
        semanticLabel: label
        Accessible.role: Accessible.Button
        Accessible.description: hex
        RowLayout {
            anchors.fill: parent
            spacing: 12
            Rectangle { width: 28; height: 28; radius: 14; color: pageRow.swatch; border.width: 1; border.color: root.paint.hairline }
            Text { Layout.fillWidth: true; text: pageRow.label; textFormat: Text.PlainText; font.pixelSize: 15 * PyloKit.textScale; color: root.paint.text; Accessible.ignored: true }
            Text { text: pageRow.hex; textFormat: Text.PlainText; font.pixelSize: 12 * PyloKit.textScale; color: root.paint.secondary; Accessible.ignored: true }
        }
    }

    PyloHeader {
        id: header
        objectName: "themeEditorHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "themeEditorBack"
            onTapped: root.leave()
        }
        title: ScreenTitle {
            text: root.editor ? root.editor.title : ""
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 8 + 120
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            y: 8
            width: scroller.width - 48
            spacing: 0
            visible: root.editor !== null

            ThemePreview {
                objectName: "theme-editor-preview"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(460, column.width)
                theme: root.editor ? root.editor.draft : undefined
                light: root.editor !== null && root.editor.previewLight
                summary: root.editor ? root.editor.previewSummary : ""
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                spacing: 8
                PyloChip {
                    objectName: "theme-editor-dark"
                    label: root.t("appearanceDark")
                    selected: root.editor !== null && !root.editor.previewLight
                    exclusive: true
                    onTapped: root.editor.previewLight = false
                }
                PyloChip {
                    objectName: "theme-editor-light"
                    label: root.t("appearanceLight")
                    selected: root.editor !== null && root.editor.previewLight
                    exclusive: true
                    onTapped: root.editor.previewLight = true
                }
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                spacing: 8
                Repeater {
                    model: [["simple", "thmModeSimple"], ["advanced", "thmModeAdvanced"]]
                    PyloChip {
                        required property var modelData
                        objectName: "theme-editor-mode-" + modelData[0]
                        label: root.t(modelData[1])
                        selected: root.editor !== null && root.editor.mode === modelData[0]
                        exclusive: true
                        onTapped: root.editor.mode = modelData[0]
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 24
                visible: root.advancedShown
                spacing: 12
                Text {
                    Layout.fillWidth: true
                    text: root.t("thmAdvancedSub")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.tertiary
                }
                GhostButton {
                    objectName: "theme-editor-reset-all"
                    label: root.t("thmResetAll")
                    onTapped: root.editor.advanced.resetAll()
                }
            }

            Heading { text: root.t("thmStartFrom") }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [["slate", "thSlate"], ["black", "thBlack"], ["midnight", "thMidnight"], ["ember", "thEmber"]]
                    PyloChip {
                        required property var modelData
                        objectName: "theme-editor-base-" + modelData[0]
                        label: root.t(modelData[1])
                        selected: root.editor !== null && root.editor.base === modelData[0]
                        exclusive: true
                        onTapped: root.editor.chooseBase(modelData[0])
                    }
                }
            }

            Heading { text: root.t("thmMadeFor") }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [["both", "thmBoth"], ["dark", "appearanceDark"], ["light", "appearanceLight"]]
                    PyloChip {
                        required property var modelData
                        objectName: "theme-editor-variants-" + modelData[0]
                        label: root.t(modelData[1])
                        selected: root.editor !== null && root.editor.variants === modelData[0]
                        exclusive: true
                        onTapped: root.editor.chooseVariants(modelData[0])
                    }
                }
            }

            // Simple mode's controls; advanced mode's take their place.
            Loader {
                Layout.fillWidth: true
                active: !root.advancedShown
                visible: active
                sourceComponent: Component {
                    ColumnLayout {
                        spacing: 0

                        Heading { text: root.t("commonAccent") }
                        AccentChoice {
                            Layout.fillWidth: true
                            editor: root.editor
                        }

                        Heading { text: root.t("thmSurfaces") }
                        PageRow {
                            objectName: "theme-editor-dark-page"
                            visible: root.editor !== null && root.editor.darkPageShown
                            label: root.t("thmDarkPage")
                            swatch: root.editor ? root.editor.darkPage : "transparent"
                            hex: root.editor ? root.editor.darkPageHex : ""
                            onTapped: root.editor.pickDarkPage()
                        }
                        PageRow {
                            objectName: "theme-editor-light-page"
                            visible: root.editor !== null && root.editor.lightPageShown
                            label: root.t("thmLightPage")
                            swatch: root.editor ? root.editor.lightPage : "transparent"
                            hex: root.editor ? root.editor.lightPageHex : ""
                            onTapped: root.editor.pickLightPage()
                        }

                        Heading { text: root.t("thmRoundness") }
                        EditorSlider {
                            objectName: "theme-editor-roundness"
                            Layout.fillWidth: true
                            label: root.t("thmRoundness")
                            from: 0
                            to: 2
                            value: root.editor ? root.editor.roundness : 1
                            valueText: Math.round(value * 100) + "%"
                            onMoved: (v) => root.editor.setRoundness(v)
                        }

                        Heading { text: root.t("thmGlass") }
                        EditorSlider {
                            objectName: "theme-editor-glass"
                            Layout.fillWidth: true
                            label: root.t("thmGlass")
                            from: 0
                            to: 40
                            value: root.editor ? root.editor.glassBlur : 24
                            valueText: Math.round(value)
                            onMoved: (v) => root.editor.setGlassBlur(v)
                        }
                        Text {
                            Layout.fillWidth: true
                            text: root.t("thmGlassSub")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12 * PyloKit.textScale
                            color: root.paint.tertiary
                        }
                    }
                }
            }

            Loader {
                Layout.fillWidth: true
                active: root.advancedShown
                visible: active
                sourceComponent: Component { ThemeAdvancedSections { editor: root.editor } }
            }

            Heading { text: root.t("thmContrast") }
            Text {
                objectName: "theme-editor-contrast"
                Layout.fillWidth: true
                text: root.editor ? root.editor.contrastLine : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                color: root.editor && root.editor.issueCount > 0 ? root.paint.dangerText : root.paint.text
            }
            Repeater {
                model: root.editor ? root.editor.issues : []
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 26
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
            AccentButton {
                objectName: "theme-editor-fix"
                Layout.topMargin: 12
                visible: root.editor !== null && root.editor.issueCount > 0
                label: root.t("thmFixContrast")
                onTapped: root.editor.fixContrast()
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 24
                spacing: 8
                GhostButton {
                    objectName: "theme-editor-save"
                    Layout.fillWidth: true
                    expand: true
                    label: root.t("commonSave")
                    onTapped: root.editor.save(false)
                }
                AccentButton {
                    objectName: "theme-editor-save-apply"
                    Layout.fillWidth: true
                    expand: true
                    label: root.t("thmSaveApply")
                    onTapped: root.editor.save(true)
                }
            }
        }
    }
}
