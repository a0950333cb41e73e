import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A page of the shell: the song poster of one track, its choices, and Share.
Rectangle {
    id: root
    objectName: "posterScreen"

    property QtObject nav
    property QtObject entry

    readonly property PosterScreenState poster: view.poster
    readonly property var paint: PyloThemeScope.colours

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    color: paint.bg

    PosterScreenView {
        id: view
        trackId: root.entry && root.entry.trackId !== undefined ? root.entry.trackId : ""
    }

    Component { id: overridesSheet; PosterOverridesSheet {} }
    Component { id: colourPicker; ColourPickerSheet {} }

    Connections {
        target: root.poster
        function onColourPickerAsked(picker) { SheetStack.showPyloSheet(colourPicker, null, { properties: { picker: picker } }) }
    }

    component Chip: PyloChip {
        exclusive: true
        announceSelected: true
    }
    component ChipRow: Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 4
        spacing: 8
    }
    component Section: SectionLabel {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 16
        Layout.bottomMargin: 8
    }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: "posterBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: root.t("poSongPoster")
            elide: Text.ElideRight
        }
        actions: AccentButton {
            objectName: "posterShare"
            enabled: root.poster !== null && !root.poster.exporting
            label: root.poster && root.poster.exporting ? root.t("stExporting") : root.t("commonShare")
            onTapped: root.poster.share()
        }
    }

    Flickable {
        id: scroll
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollbar {}

        ColumnLayout {
            id: column
            y: 16
            width: scroll.width
            spacing: 0

            SongPosterItem {
                objectName: "posterPreview"
                Layout.fillWidth: true
                Layout.preferredHeight: 460
                poster: root.poster
                Accessible.role: Accessible.Graphic
                Accessible.name: root.t("poSongPoster")
            }

            Section { text: root.t("secTheme") }
            ChipRow {
                Repeater {
                    model: [["paper", "poThemePaper"], ["ink", "poThemeInk"], ["tinted", "poThemeTinted"]]
                    delegate: Chip {
                        required property var modelData
                        label: root.t(modelData[1])
                        selected: root.poster !== null && root.poster.theme === modelData[0] && !root.poster.customBackground
                        onTapped: root.poster.setTheme(modelData[0])
                    }
                }
                Chip {
                    objectName: "posterCustomBackground"
                    label: root.t("commonCustom")
                    selected: root.poster !== null && root.poster.customBackground
                    onTapped: root.poster.pickBackground()
                }
            }

            Section { text: root.t("secAccent") }
            ChipRow {
                Repeater {
                    model: [["auto", "poAccentAuto"], ["amber", "thAmber"], ["teal", "thTeal"], ["rose", "thRose"], ["lime", "thLime"]]
                    delegate: Chip {
                        required property var modelData
                        label: root.t(modelData[1])
                        selected: root.poster !== null && root.poster.accent === modelData[0] && !root.poster.customAccent
                        onTapped: root.poster.setAccent(modelData[0])
                    }
                }
                Chip {
                    objectName: "posterCustomAccent"
                    label: root.t("commonCustom")
                    selected: root.poster !== null && root.poster.customAccent
                    onTapped: root.poster.pickAccent()
                }
            }

            Section { text: root.t("poExportSize") }
            ChipRow {
                Repeater {
                    model: [["small", "poSizeSmall"], ["standard", "poSizeStandard"], ["large", "poSizeLarge"], ["xl", "poSizeXl"]]
                    delegate: Chip {
                        required property var modelData
                        label: root.t(modelData[1])
                        selected: root.poster !== null && root.poster.size === modelData[0]
                        onTapped: root.poster.setSize(modelData[0])
                    }
                }
            }

            Section { text: root.t("poBackgroundPhoto") }
            RowLayout {
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 10
                GhostButton {
                    objectName: "posterPhoto"
                    label: root.poster && root.poster.hasPhoto ? root.t("poReplacePhoto") : root.t("poChoosePhoto")
                    onTapped: root.poster.choosePhoto()
                }
                CircleIconButton {
                    objectName: "posterRemovePhoto"
                    visible: root.poster !== null && root.poster.hasPhoto
                    icon: "glyphs/close.svg"
                    label: root.t("a11yRemoveImage")
                    tooltip: label
                    size: 32
                    iconSize: 14
                    onTapped: root.poster.clearPhoto()
                }
            }
            RowLayout {
                visible: root.poster !== null && root.poster.hasPhoto
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                spacing: 12
                Text {
                    text: root.t("poOpacity")
                    textFormat: Text.PlainText
                    font.pixelSize: 14 * PyloKit.textScale
                    color: root.paint.text
                }
                PyloSlider {
                    objectName: "posterPhotoOpacity"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: root.poster ? root.poster.photoOpacity : 0
                    Accessible.name: root.t("poOpacity")
                    Accessible.description: opacityValue.text
                    onMoved: root.poster.photoOpacity = value
                }
                Text {
                    id: opacityValue
                    text: root.poster ? root.poster.photoOpacity.toFixed(2) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }

            Section { text: root.t("secElements") }
            ChipRow {
                Repeater {
                    model: root.poster ? root.poster.elements : []
                    delegate: PyloChip {
                        required property var modelData
                        label: modelData.label
                        selected: modelData.on
                        announceSelected: true
                        onTapped: root.poster.toggleElement(modelData.key)
                    }
                }
            }

            Section { text: root.t("poTextColors") }
            GhostButton {
                objectName: "posterOverrides"
                Layout.leftMargin: 24
                label: root.t("cmnEditOverrides")
                onTapped: SheetStack.showPyloSheet(overridesSheet, undefined,
                                                   { heightFactor: 0.9, properties: { poster: root.poster } })
            }
        }
    }
}
