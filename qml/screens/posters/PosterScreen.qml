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
