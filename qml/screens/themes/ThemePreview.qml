import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// Two phone screens drawn in a theme with the app's own views: a home screen and a list under
// an open sheet with a dialog. A picture: it takes no input and is one element for screen
// readers. The frames are drawn in the applied theme, their content in the previewed one.
Item {
    id: root

    property var theme
    property bool light: false
    property string summary
    readonly property var frame: PyloThemeScope.colours
    readonly property real paneWidth: (width - 12) / 2

    implicitHeight: paneWidth * 2
    Accessible.role: Accessible.Graphic
    Accessible.name: (KitTexts.revision, KitTexts.text("thmPreview"))
    Accessible.description: summary

    ThemePreviewState {
        id: look
        theme: root.theme
        light: root.light
    }
    readonly property var songs: look.songs
    readonly property var t: (k) => (KitTexts.revision, KitTexts.text(k))

    Row {
        spacing: 12
        Repeater {
            model: 2
            Item {
                required property int index
                width: root.paneWidth
                height: root.paneWidth * 2

                Item {
                    id: clipped
                    anchors.fill: parent
                    layer.enabled: true
                    layer.effect: OpacityMask {
                        maskSource: Rectangle { width: clipped.width; height: clipped.height; radius: PyloRadius.card }
                    }
                    PyloThemeScope {
                        width: 360
                        height: 720
                        scale: clipped.width / 360
                        transformOrigin: Item.TopLeft
                        theme: root.theme
                        light: root.light
                        fallbackAccent: PyloContext.ownPickedAccent
                        enabled: false
                        Accessible.ignored: true

                        Loader {
                            anchors.fill: parent
                            sourceComponent: index === 0 ? homePane : sheetPane
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: PyloRadius.card
                    color: "transparent"
                    border.width: 1
                    border.color: root.frame.hairline
                }
            }
        }
    }

    component SampleCard: Rectangle {
        property var song: ({})
        readonly property var paint: PyloThemeScope.colours
        implicitHeight: 64
        radius: look.cardRadius
        color: look.cardFill
        border.width: look.cardBorderWidth
        border.color: look.cardBorder
        BoxShadow { anchors.fill: parent; z: -1; radius: look.cardRadius; shadows: look.cardShadows }
        RowLayout {
            anchors { fill: parent; margins: 12 }
            spacing: 12
            ArtTile { size: 40; radius: look.thumbRadius; gradientStart: song.start; gradientEnd: song.end }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { Layout.fillWidth: true; text: song.title; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1
                       font.family: paint.headingFamily; font.pixelSize: 17; font.weight: Font.DemiBold; color: paint.text }
                Text { Layout.fillWidth: true; text: song.artist; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1
                       font.family: look.bodyFamily; font.pixelSize: 12; color: paint.secondary }
            }
        }
    }

    component SampleCover: Column {
        property var song: ({})
        readonly property var paint: PyloThemeScope.colours
        width: 96
        spacing: 0
        ArtTile { size: 96; radius: look.tileRadius; gradientStart: song.start; gradientEnd: song.end }
        Item { width: 1; height: 8 }
        Text { width: 96; text: song.title; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1
               font.family: look.bodyFamily; font.pixelSize: 14; font.weight: Font.Medium; color: paint.text }
        Text { width: 96; text: song.artist; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1
               font.family: look.bodyFamily; font.pixelSize: 12; color: paint.secondary }
    }

    component OptionGlyph: Item {
        property alias asset: glyph.asset
        property alias tint: glyph.tint
        implicitWidth: 34
        implicitHeight: 20
        BundledSvgView { id: glyph; width: 20; height: 20 }
    }

    component SampleRow: TrackRow {
        property var song: ({})
        trackId: song.id
        title: song.title
        artist: song.artist
        album: song.album
        durationMs: song.durationMs
        gradientStart: song.start
        gradientEnd: song.end
        sourceKey: "local"
        desktop: false
    }

    // Nothing below reacts to the pointer, not even to its hover.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = false
    }

    Component {
        id: homePane
        Rectangle {
            id: home
            readonly property var paint: PyloThemeScope.colours
            color: paint.bg
            Behavior on color { ColorAnimation { duration: 200 } }

            BackdropGradientItem {
                anchors.fill: parent
                visible: look.gradientShown
                colours: look.gradientColours
                kind: look.gradientKind
                angle: look.gradientAngle
                moving: false
            }
            Rectangle {
                anchors.fill: parent
                visible: look.gradientShown
                color: home.paint.bg
                opacity: look.scrim
            }

            Column {
                width: parent.width
                RowLayout {
                    x: 24
                    width: parent.width - 32
                    Text {
                        Layout.fillWidth: true
                        Layout.topMargin: 24
                        Layout.bottomMargin: 8
                        text: root.t("navHome")
                        textFormat: Text.PlainText
                        font.family: home.paint.headingFamily
                        font.pixelSize: 26
                        font.weight: Font.Bold
                        font.letterSpacing: -0.5
                        color: home.paint.text
                    }
                    CircleIconButton {
                        Layout.topMargin: 24
                        Layout.bottomMargin: 8
                        size: 38
                        tapSize: 38
                        iconSize: 17
                        icon: "glyphs/settings.svg"
                        label: root.t("screenSettings")
                    }
                }
                Row {
                    x: 24
                    spacing: 8
                    PyloChip { label: root.t("clAll"); selected: true }
                    PyloChip { label: root.t("searchSongsLabel") }
                    PyloChip { label: root.t("libTabAlbums") }
                }
                Item { width: 1; height: 12 }
                SampleCard {
                    x: 24
                    width: parent.width - 48
                    song: root.songs[2]
                }
                SectionHeader { title: root.t("smRecentlyPlayed") }
                Row {
                    height: 150
                    leftPadding: 24
                    spacing: 12
                    Repeater {
                        model: root.songs.slice(0, 3)
                        SampleCover { required property var modelData; song: modelData }
                    }
                }
                Repeater {
                    model: root.songs
                    SampleRow {
                        required property var modelData
                        required property int index
                        width: home.width
                        song: modelData
                        current: index === 0
                        playing: index === 0
                    }
                }
            }

            MiniPlayerCard {
                anchors { left: parent.left; right: parent.right; bottom: bar.top; margins: 8 }
                title: root.songs[0].title
                artist: root.songs[0].artist
                gradientStart: root.songs[0].start
                gradientEnd: root.songs[0].end
                playing: true
            }
            BottomBar {
                id: bar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                currentTab: "home"
            }
        }
    }

    Component {
        id: sheetPane
        Rectangle {
            id: pane
            readonly property var paint: PyloThemeScope.colours
            color: paint.bg
            Behavior on color { ColorAnimation { duration: 200 } }

            Column {
                width: parent.width
                GlassSample { width: parent.width; song: root.songs[0]; glass: look }
                Repeater {
                    model: root.songs.slice(2)
                    SampleRow { required property var modelData; width: pane.width; song: modelData }
                }
            }
            Rectangle { anchors.fill: parent; color: pane.paint.barrier }

            Rectangle {
                id: sheet
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: sheetColumn.implicitHeight + 8 + 24 + look.sheetRadius
                anchors.bottomMargin: -look.sheetRadius
                radius: look.sheetRadius
                color: pane.paint.surface
                border.width: 1
                border.color: pane.paint.edge
                BoxShadow { anchors.fill: parent; z: -1; radius: look.sheetRadius; shadows: pane.paint.shadowSheet }
                Column {
                    id: sheetColumn
                    y: 8
                    width: parent.width
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 4; radius: 2; color: pane.paint.quaternary }
                    Item { width: 1; height: 16 }
                    RowLayout {
                        x: 24
                        width: parent.width - 48
                        spacing: 12
                        ArtTile { size: 44; radius: look.thumbRadius; gradientStart: root.songs[1].start; gradientEnd: root.songs[1].end }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text { Layout.fillWidth: true; text: root.songs[1].title; textFormat: Text.PlainText; elide: Text.ElideRight
                                   font.family: pane.paint.headingFamily; font.pixelSize: 17; font.weight: Font.DemiBold; color: pane.paint.text }
                            Text { Layout.fillWidth: true; text: root.songs[1].artist; textFormat: Text.PlainText; elide: Text.ElideRight
                                   font.family: look.bodyFamily; font.pixelSize: 12; color: pane.paint.secondary }
                        }
                        PyloSwitch { value: true }
                    }
                    Item { width: 1; height: 8 }
                    SheetOption {
                        id: addOption
                        width: parent.width
                        label: root.t("commonAddToPlaylist")
                        leading: OptionGlyph { asset: "glyphs/playlist_add.svg"; tint: addOption.paint.ops.dim(0.7) }
                    }
                    SheetOption {
                        id: nextOption
                        width: parent.width
                        label: root.t("pcPlayNext")
                        selected: true
                        leading: OptionGlyph { asset: "glyphs/queue_music.svg"; tint: nextOption.toneColor }
                    }
                    SheetOption {
                        id: deleteOption
                        width: parent.width
                        label: root.t("commonDelete")
                        destructive: true
                        leading: OptionGlyph { asset: "glyphs/trash.svg"; tint: deleteOption.toneColor }
                    }
                }
            }

            Rectangle {
                x: 16
                y: 132
                width: parent.width - 32
                height: dialogColumn.implicitHeight + 48
                radius: look.cardRadius
                color: pane.paint.highContrast ? pane.paint.surface : pane.paint.surfaceHigh
                border.width: 1
                border.color: pane.paint.edge
                BoxShadow { anchors.fill: parent; z: -1; radius: look.cardRadius; shadows: pane.paint.shadowFloat }
                Column {
                    id: dialogColumn
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 0
                    Text { text: root.t("thmNameTitle"); textFormat: Text.PlainText
                           font.family: pane.paint.headingFamily; font.pixelSize: 17; font.weight: Font.DemiBold; color: pane.paint.text }
                    Item { width: 1; height: 12 }
                    Rectangle {
                        width: parent.width
                        height: hint.implicitHeight + 24
                        radius: look.controlRadius
                        color: pane.paint.highContrast ? pane.paint.fill14 : pane.paint.fill8
                        Text { id: hint; x: 12; anchors.verticalCenter: parent.verticalCenter; text: root.t("thmNameHint"); textFormat: Text.PlainText
                               font.family: look.bodyFamily; font.pixelSize: 14; color: pane.paint.placeholder }
                    }
                    Item { width: 1; height: 16 }
                    RowLayout {
                        width: parent.width
                        spacing: 8
                        GhostButton { Layout.fillWidth: true; label: root.t("commonCancelAlt") }
                        AccentButton { Layout.fillWidth: true; label: root.t("commonSave"); disabledOpacity: 1 }
                    }
                }
            }
        }
    }
}
