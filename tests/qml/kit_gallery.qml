import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// Every component of the interface kit, in the dark preset on the left and the light one on
// the right. Only the tests load it; they open the dialogs it shows and set their ids.
Window {
    id: gallery

    property int choiceId: 0
    property int promptId: 0
    property int errorId: 0
    property int playlistId: 0

    width: 2 * 720
    height: columns.implicitHeight
    visible: true
    color: "black"

    component Section: ColumnLayout {
        property alias label: eyebrow.text
        Layout.fillWidth: true
        spacing: 10
        SectionLabel { id: eyebrow; Layout.topMargin: 14 }
    }

    Row {
        id: columns

        Repeater {
            model: [false, true]

            PyloThemeScope {
                id: scope
                required property bool modelData
                light: modelData
                width: 720
                height: page.implicitHeight + 48
                implicitHeight: height

                Rectangle {
                    anchors.fill: parent
                    color: scope.colours.bg
                }

                ColumnLayout {
                    id: page
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 0

                    RowLayout {
                        spacing: 16
                        PyloAppIcon { size: 56; radius: PyloRadius.tile }
                        PyloMark { size: 36; color: PyloContext.accent }
                        PyloLogotype {}
                        Item { Layout.fillWidth: true }
                        EqBars { playing: true; barHeight: 14 }
                        BurstIcon { on: true; color: PyloContext.accent }
                    }

                    ScreenTitle { Layout.topMargin: 16; text: scope.light ? "Light" : "Dark" }
                    SectionHeader {
                        Layout.fillWidth: true
                        title: "Recently added"
                        showMore: true
                        showShuffle: true
                        padLeft: 0
                        padRight: 0
                        padTop: 8
                    }

                    Section {
                        label: "BUTTONS"
                        Flow {
                            Layout.fillWidth: true
                            spacing: 10
                            AccentButton { label: "Play all"; onTapped: {} }
                            AccentButton { label: "Save"; enabled: false; onTapped: {} }
                            GhostButton { label: "Cancel"; onTapped: {} }
                            GhostButton { label: "Delete"; destructive: true; onTapped: {} }
                            CircleIconButton { icon: "glyphs/close.svg"; label: "Close"; size: 36; iconSize: 16; onTapped: {} }
                            PyloBackButton { onTapped: {} }
                            ShuffleButton { label: "Shuffle"; onTapped: {} }
                            RefreshButton {}
                            ToolbarLink {
                                onTapped: {}
                                Text { text: "Edit"; font.pixelSize: 14; font.weight: Font.DemiBold; color: PyloContext.accentText }
                            }
                        }
                        RowLayout {
                            spacing: 24
                            ButtonPair {
                                Layout.preferredWidth: 320
                                labels: ["Keep", "Replace"]
                                GhostButton { label: "Keep"; expand: true; onTapped: {} }
                                AccentButton { label: "Replace"; expand: true; onTapped: {} }
                            }
                            ButtonPair {
                                Layout.preferredWidth: 180
                                labels: ["Extraordinarily", "Unbelievably"]
                                secondOnTop: true
                                GhostButton { label: "Extraordinarily"; expand: true; onTapped: {} }
                                AccentButton { label: "Unbelievably"; expand: true; onTapped: {} }
                            }
                        }
                    }

                    Section {
                        label: "SWITCHES, CHIPS, SLIDERS AND FIELDS"
                        RowLayout {
                            spacing: 12
                            PyloSwitch { value: true; label: "On"; toggle: function () {} }
                            PyloSwitch { value: false; label: "Off"; toggle: function () {} }
                            PyloChip { label: "All"; selected: true; onTapped: {} }
                            PyloChip { label: "Albums"; onTapped: {} }
                            PyloChip { label: "Podcasts"; struck: true; onTapped: {} }
                            PyloChip { label: "Dense"; dense: true; onTapped: {} }
                        }
                        RowLayout {
                            spacing: 16
                            PyloSlider { Layout.preferredWidth: 200; value: 0.4 }
                            PyloTextField { Layout.preferredWidth: 200; placeholderText: "Add a tag" }
                        }
                        PyloSwitchRow {
                            Layout.preferredWidth: 420
                            value: true
                            label: "Crossfade"
                            toggle: function () {}
                            implicitHeight: 48
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Crossfade between songs"
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: scope.colours.text
                            }
                            PyloSwitch { anchors { right: parent.right; verticalCenter: parent.verticalCenter } value: true }
                        }
                    }

                    Section {
                        label: "COVERS, LOADING AND SUCCESS"
                        RowLayout {
                            spacing: 16
                            ArtTile { size: 64; gradientStart: "#D9485F"; gradientEnd: "#5B2A86" }
                            ArtTile { size: 64; gradientStart: "#2E9C8F"; gradientEnd: "#1D3F72"; radius: PyloRadius.tile }
                            ArtTile { size: 64; hasTrack: false }
                            ArtTile { size: 64; gradientStart: "#3A6EA5"; gradientEnd: "#1B2F4F"; glyph: "glyphs/broadcast.svg" }
                            PlaylistArt { size: 64; hasTrack: true; gradientStart: "#E0A030"; gradientEnd: "#A23E2A" }
                            Skeleton {
                                Layout.preferredWidth: 240
                                Layout.preferredHeight: 64
                                SkeletonRows { width: 240; count: 1 }
                            }
                            SuccessMoment {
                                Layout.preferredWidth: 120
                                Layout.preferredHeight: 44
                                label: "All set"
                                AccentButton { label: "Fix all"; onTapped: {} }
                            }
                        }
                        MeasuredRows {
                            Layout.preferredWidth: 420
                            Layout.preferredHeight: 84
                            keys: ["a", "b", "c"]
                            kinds: ["song", "song", "song"]
                            delegate: Component {
                                Text {
                                    property int index
                                    text: "Measured row " + (index + 1)
                                    font.pixelSize: 14
                                    color: scope.colours.secondary
                                }
                            }
                        }
                    }

                    Section {
                        label: "SHEETS"
                        RowLayout {
                            spacing: 16
                            Layout.alignment: Qt.AlignTop
                            SheetShell {
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: 320
                                Layout.preferredHeight: implicitHeight
                                dialogForm: true
                                scrollable: false
                                windowHeight: 1000
                                Column {
                                    width: parent.width
                                    SheetOption { label: "Play next"; icon: "\u25B6"; onPicked: {} }
                                    SheetOption {
                                        label: "Sorted by title"
                                        detail: "A to Z"
                                        selected: true
                                        exclusive: true
                                        trailing: Component { SheetCheck {} }
                                        onPicked: {}
                                    }
                                    SheetOption {
                                        label: "Open album"
                                        trailing: Component { SheetChevron {} }
                                        onPicked: {}
                                    }
                                    PyloDivider { width: parent.width; indent: 24; vertical: 4 }
                                    SheetOption { label: "Delete from library"; icon: "glyphs/trash.svg"; destructive: true; onPicked: {} }
                                    SheetOption { label: "Share"; icon: "\u2197"; enabled: false }
                                }
                            }
                            SheetShell {
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: 320
                                Layout.preferredHeight: implicitHeight
                                dialogForm: false
                                scrollable: false
                                windowHeight: 1000
                                Column {
                                    width: parent.width
                                    SheetOption { label: "Bottom sheet row"; detail: "On narrow windows"; onPicked: {} }
                                    SheetOption { label: "Another row"; onPicked: {} }
                                }
                            }
                        }
                    }

                    Section {
                        label: "DIALOGS"
                        GridLayout {
                            columns: 2
                            columnSpacing: 24
                            rowSpacing: 24
                            ChoiceDialog { Layout.alignment: Qt.AlignTop; sheetId: gallery.choiceId }
                            TextPrompt { Layout.alignment: Qt.AlignTop; sheetId: gallery.promptId }
                            ErrorPanel { Layout.alignment: Qt.AlignTop; sheetId: gallery.errorId; detailsOpen: true }
                            CreatePlaylistPrompt { Layout.alignment: Qt.AlignTop; sheetId: gallery.playlistId }
                        }
                    }

                    Section {
                        label: "TOAST"
                        ToastHost {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 96
                        }
                    }

                    Section {
                        label: "EMPTY AND BUSY"
                        RowLayout {
                            spacing: 16
                            EmptyState {
                                Layout.preferredWidth: 320
                                Layout.preferredHeight: 300
                                icon: "\u266B"
                                title: "No songs yet"
                                body: "Add a folder with music to start."
                                actionLabel: "Add a folder"
                                action: function () {}
                            }
                            LibraryBusyState {
                                Layout.preferredWidth: 320
                                Layout.preferredHeight: 300
                                hasScanCount: true
                                songsFound: 1280
                            }
                        }
                    }
                }
            }
        }
    }
}
