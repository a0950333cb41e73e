import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// The page backdrop: none, a photo with its effects, or a gradient. Every edit shows in the
// preview at once and reaches the real backdrop behind the sheet shortly after.
SheetShell {
    id: root
    objectName: "backdropEditorSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property BackdropEditorState editor: props.editor || null
    readonly property var t: (k) => (KitTexts.revision, KitTexts.text(k))

    heightFactor: 0.9

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.t("bdTitle")
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // The look under a home screen built at the window's size and scaled down to the
        // preview, which has the window's shape.
        Rectangle {
            id: preview
            objectName: "bd-preview"
            readonly property real windowWidth: Window.window ? Window.window.width : 1280
            readonly property real windowHeight: Window.window ? Math.max(1, Window.window.height) : 800
            readonly property bool photoShown: root.editor !== null && root.editor.source === "photo" && root.editor.hasPhoto
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.preferredHeight: Breakpoints.desktopFor(windowWidth) ? 300 : 340
            Layout.preferredWidth: Layout.preferredHeight * windowWidth / windowHeight
            Layout.maximumWidth: parent.width
            radius: PyloRadius.tile
            color: root.paint.bg
            clip: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.t("bdPreview")
            Accessible.description: photoShown ? root.t("bdFocalHint") : ""

            Item {
                width: preview.windowWidth
                height: preview.windowHeight
                scale: preview.height / preview.windowHeight
                transformOrigin: Item.TopLeft
                enabled: false
                Accessible.ignored: true

                BackdropLayer {
                    objectName: "bd-preview-layer"
                    anchors.fill: parent
                    look: root.editor ? root.editor.look : PageBackdrop
                    baked: root.editor ? root.editor.previewPicture : null
                    page: root.paint.bg
                }
                HomeScreen {
                    anchors.fill: parent
                    color: "transparent"
                    Accessible.ignored: true
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: preview.photoShown
                property point last
                onPressed: (mouse) => last = Qt.point(mouse.x, mouse.y)
                onPositionChanged: (mouse) => {
                    root.editor.dragFocal(mouse.x - last.x, mouse.y - last.y, width, height)
                    last = Qt.point(mouse.x, mouse.y)
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.t("bdReadable")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 8
            Repeater {
                model: [["none", "bdNone"], ["photo", "bdPhoto"], ["gradient", "bdGradient"]]
                PyloChip {
                    required property var modelData
                    objectName: "bd-source-" + modelData[0]
                    label: root.t(modelData[1])
                    selected: root.editor !== null && root.editor.source === modelData[0]
                    exclusive: true
                    onTapped: root.editor.chooseSource(modelData[0])
                }
            }
        }

        // The photo and its effects.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 8
            visible: root.editor !== null && root.editor.source === "photo"
            AccentButton {
                objectName: "bd-choose-photo"
                visible: root.editor !== null && !root.editor.hasPhoto
                label: root.t("bdChoosePhoto")
                onTapped: root.editor.choosePhoto()
            }
            Row {
                visible: root.editor !== null && root.editor.hasPhoto
                spacing: 8
                GhostButton { objectName: "bd-change-photo"; label: root.t("bdChangePhoto"); onTapped: root.editor.choosePhoto() }
                GhostButton { objectName: "bd-remove-photo"; label: root.t("bdRemovePhoto"); destructive: true; onTapped: root.editor.removePhoto() }
            }
            Text {
                Layout.fillWidth: true
                visible: root.editor !== null && root.editor.hasPhoto
                text: root.t("bdFocalHint")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.tertiary
            }
            Repeater {
                model: root.editor && root.editor.hasPhoto ? root.editor.sliders : []
                ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Text { Layout.fillWidth: true; text: modelData.label; textFormat: Text.PlainText; font.pixelSize: 14 * PyloKit.textScale; color: root.paint.text }
                        Text { text: modelData.valueText; textFormat: Text.PlainText; font.pixelSize: 12 * PyloKit.textScale; color: root.paint.secondary }
                    }
                    PyloSlider {
                        objectName: "bd-slider-" + modelData.id
                        Layout.fillWidth: true
                        from: modelData.min
                        to: modelData.max
                        value: modelData.value
                        Accessible.name: modelData.label
                        Accessible.description: modelData.valueText
                        onMoved: root.editor.setSlider(modelData.id, value)
                    }
                }
            }
            GhostButton {
                objectName: "bd-reset"
                visible: root.editor !== null && root.editor.hasPhoto
                label: root.t("kbReset")
                onTapped: root.editor.resetEffects()
            }
        }

        // The gradient.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 8
            visible: root.editor !== null && root.editor.source === "gradient"
            SectionLabel { text: root.t("bdPresets") }
            Flow {
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: root.editor ? root.editor.presets : []
                    Pressable {
                        required property var modelData
                        objectName: "bd-preset-" + modelData.index
                        implicitWidth: 64
                        implicitHeight: 80
                        pressedScale: 0.97
                        semanticLabel: modelData.label
                        Accessible.role: Accessible.Button
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        onTapped: root.editor.applyPreset(modelData.index)
                        BackdropGradientItem {
                            x: 4
                            width: 56
                            height: 56
                            colours: modelData.colours
                            kind: modelData.kind
                            angle: modelData.angle
                            layer.enabled: true
                            layer.effect: OpacityMask {
                                maskSource: Rectangle { width: 56; height: 56; radius: PyloRadius.tile }
                            }
                        }
                        Rectangle {
                            x: 4
                            width: 56
                            height: 56
                            color: "transparent"
                            radius: PyloRadius.tile
                            border.width: modelData.selected ? 2.5 : 1
                            border.color: modelData.selected ? PyloContext.accent : root.paint.hairline
                        }
                        Text {
                            y: 60
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11 * PyloKit.textScale
                            color: root.paint.secondary
                            Accessible.ignored: true
                        }
                    }
                }
            }
            SectionLabel { text: root.t("bdColours") }
            Row {
                spacing: 10
                Repeater {
                    model: root.editor ? root.editor.colours : []
                    Pressable {
                        required property var modelData
                        required property int index
                        objectName: "bd-colour-" + index
                        implicitWidth: 44
                        implicitHeight: 44
                        semanticLabel: root.editor ? (KitTexts.revision, root.editor.colourName(index)) : ""
                        Accessible.role: Accessible.Button
                        onTapped: root.editor.editColour(index)
                        Rectangle { anchors.fill: parent; radius: 22; color: modelData; border.width: 2; border.color: root.paint.ops.dim(0.2) }
                    }
                }
                CircleIconButton {
                    objectName: root.editor && root.editor.colours.length === 2 ? "bd-add-colour" : "bd-remove-colour"
                    icon: root.editor && root.editor.colours.length === 2 ? "glyphs/plus.svg" : "glyphs/close.svg"
                    label: root.editor && root.editor.colours.length === 2 ? root.t("bdAddColour") : root.t("bdRemoveColour")
                    tooltip: label
                    onTapped: root.editor.colours.length === 2 ? root.editor.addColour() : root.editor.removeColour()
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [["linear", "bdLinear"], ["radial", "bdRadial"], ["mesh", "bdMesh"]]
                    PyloChip {
                        required property var modelData
                        objectName: "bd-kind-" + modelData[0]
                        label: root.t(modelData[1])
                        selected: root.editor !== null && root.editor.kindName === modelData[0]
                        exclusive: true
                        onTapped: root.editor.chooseKind(modelData[0])
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: root.editor !== null && root.editor.kindName === "linear"
                Text { text: root.t("bdAngle"); font.pixelSize: 14 * PyloKit.textScale; color: root.paint.text }
                PyloSlider {
                    objectName: "bd-slider-angle"
                    Layout.fillWidth: true
                    from: 0
                    to: 360
                    value: root.editor ? root.editor.angle : 135
                    Accessible.name: root.t("bdAngle")
                    onMoved: root.editor.setAngle(value)
                }
                Text { text: Math.round(root.editor ? root.editor.angle : 0) + "\u00B0"; font.pixelSize: 12 * PyloKit.textScale; color: root.paint.secondary }
            }
            Pressable {
                objectName: "bd-motion"
                Layout.fillWidth: true
                implicitHeight: motionTexts.implicitHeight + 16
                pressedScale: 0.985
                semanticLabel: root.t("bdMotion")
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: root.editor !== null && root.editor.moving
                onTapped: root.editor.toggleMoving()
                ColumnLayout {
                    id: motionTexts
                    anchors { left: parent.left; right: motionSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Text { Layout.fillWidth: true; text: root.t("bdMotion"); font.pixelSize: 15 * PyloKit.textScale; color: root.paint.text; Accessible.ignored: true }
                    Text { Layout.fillWidth: true; text: root.editor ? root.editor.motionLine : ""; wrapMode: Text.Wrap; font.pixelSize: 12 * PyloKit.textScale; color: root.paint.secondary; Accessible.ignored: true }
                }
                PyloSwitch {
                    id: motionSwitch
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    value: root.editor !== null && root.editor.moving
                    label: root.t("bdMotion")
                    Accessible.ignored: true
                }
            }
        }
        Item { Layout.preferredHeight: 16 }
    }
}
