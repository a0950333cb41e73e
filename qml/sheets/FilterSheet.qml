import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// Narrows a song list by album, artist, tag and storage place.
SheetShell {
    id: root
    objectName: "filterSheet"

    // The view it works on: "library", "search" or "picker".
    property string view: "library"
    property bool includeStreaming: true

    readonly property FilterSheetState filters: sheetView.filters
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    heightFactor: 0.7

    // One album or artist row: the cover, the name, and the badge of its mode.
    component FilterRow: Pressable {
        id: row
        property string name
        property string mode
        property string coverPath
        property string coverUrl
        property color gradientStart: "#555555"
        property color gradientEnd: "#333333"
        implicitHeight: 52
        semanticLabel: name
        Accessible.description: mode === "keep" ? KitTexts.text("fsOnlyBadge") : mode === "hide" ? KitTexts.text("fsHiddenBadge") : ""
        RowLayout {
            anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
            spacing: 12
            ArtTile {
                size: 36
                radius: PyloRadius.thumb
                opacity: row.mode === "hide" ? 0.35 : 1
                coverPath: row.coverPath
                coverUrl: row.coverUrl
                gradientStart: row.gradientStart
                gradientEnd: row.gradientEnd
            }
            Text {
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: root.paint.headingFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                font.strikeout: row.mode === "hide"
                color: row.mode === "keep" ? PyloContext.accentText : row.mode === "hide" ? root.paint.tertiary : root.paint.text
            }
            Rectangle {
                visible: row.mode !== ""
                implicitWidth: badge.implicitWidth + 12
                implicitHeight: badge.implicitHeight + 6
                radius: 4
                color: row.mode === "keep" ? root.accent : root.paint.fill10
                Text {
                    id: badge
                    anchors.centerIn: parent
                    text: (KitTexts.revision, KitTexts.text(row.mode === "keep" ? "fsOnlyBadge" : "fsHiddenBadge"))
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 0.5
                    color: row.mode === "keep" ? root.paint.onAccent : root.paint.secondary
                }
            }
        }
    }

    // A section's header: its title and active count, flipping the section open or closed.
    component SectionRow: Pressable {
        id: section
        property string title
        property string active
        property bool open
        signal flip()
        implicitHeight: 44
        semanticButton: false
        semanticLabel: title
        Accessible.role: Accessible.Heading
        Accessible.checkable: true
        Accessible.checked: open
        onTapped: flip()
        RowLayout {
            anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
            spacing: 8
            SectionLabel { text: section.title }
            Text {
                visible: section.active !== ""
                text: section.active
                font.pixelSize: 11
                font.weight: Font.Bold
                color: PyloContext.accentText
            }
            Item { Layout.fillWidth: true }
            BundledSvgView {
                Layout.preferredWidth: 17
                Layout.preferredHeight: 17
                asset: "glyphs/chevron_down.svg"
                rotation: section.open ? 180 : 0
                tint: root.paint.secondary
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        FilterSheetView {
            id: sheetView
            view: root.view
            includeStreaming: root.includeStreaming
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 16
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("menuFilterSongs"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolbarLink {
                objectName: "filterSave"
                visible: root.filters !== null && root.filters.filterActive
                semanticLabel: saveText.text
                onTapped: root.filters.askSave()
                Text {
                    id: saveText
                    text: (KitTexts.revision, KitTexts.text("commonSave"))
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: PyloContext.accentText
                }
            }
            ToolbarLink {
                objectName: "filterReset"
                semanticLabel: resetText.text
                onTapped: if (root.filters) root.filters.reset()
                Text {
                    id: resetText
                    text: (KitTexts.revision, KitTexts.text("kbReset"))
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.paint.secondary
                }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("fsCycleHint"))
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            implicitHeight: 40
            radius: PyloRadius.control
            color: root.paint.fill8
            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                spacing: 8
                BundledSvgView {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    asset: "glyphs/search.svg"
                    tint: root.paint.secondary
                }
                TextInput {
                    id: search
                    objectName: "filterSearch"
                    Layout.fillWidth: true
                    font.pixelSize: 14
                    color: root.paint.text
                    clip: true
                    onTextEdited: if (root.filters) root.filters.search = text
                    Accessible.role: Accessible.EditableText
                    Accessible.name: hint.text
                    Text {
                        id: hint
                        visible: search.text === ""
                        text: (KitTexts.revision, KitTexts.text("fsSearchAlbumsArtists"))
                        font: search.font
                        color: root.paint.tertiary
                    }
                }
            }
        }

        SectionLabel {
            visible: root.filters !== null && root.filters.savedFilters.length > 0
            Layout.leftMargin: 24
            Layout.topMargin: 16
            text: (KitTexts.revision, KitTexts.text("fsSavedMenu"))
        }
        Text {
            visible: root.filters !== null && root.filters.savedFilters.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("fsTapApply"))
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: root.paint.tertiary
        }
        Flow {
            visible: root.filters !== null && root.filters.savedFilters.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            spacing: 8
            Repeater {
                model: root.filters ? root.filters.savedFilters : []
                delegate: Pressable {
                    required property string modelData
                    objectName: "savedFilter"
                    implicitWidth: savedName.implicitWidth + 24
                    implicitHeight: savedName.implicitHeight + 14
                    radius: PyloRadius.chip
                    semanticLabel: modelData
                    onTapped: root.filters.applySaved(modelData)
                    onLongPressed: root.filters.askDelete(modelData)
                    onMenuRequested: root.filters.askDelete(modelData)
                    Rectangle {
                        anchors.fill: parent
                        radius: PyloRadius.chip
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.4)
                    }
                    Text {
                        id: savedName
                        anchors.centerIn: parent
                        text: parent.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: root.paint.text
                    }
                }
            }
        }

        SectionRow {
            objectName: "albumsSection"
            Layout.fillWidth: true
            Layout.topMargin: 12
            title: root.filters ? root.filters.albumsTitle : ""
            active: root.filters ? root.filters.albumsActive : ""
            open: root.filters !== null && root.filters.albumsOpen
            onFlip: root.filters.toggleSection("albums")
        }
        ListView {
            objectName: "albumRows"
            visible: root.filters !== null && root.filters.albumRowsShown
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count * 52, 364)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.filters ? root.filters.albums : null
            delegate: FilterRow {
                required property string name
                required property string key
                required property string mode
                required property string coverPath
                required property string coverUrl
                required property color gradientStart
                required property color gradientEnd
                width: ListView.view.width
                onTapped: root.filters.cycleAlbum(key)
            }
        }

        SectionRow {
            objectName: "tagsSection"
            Layout.fillWidth: true
            title: root.filters ? root.filters.tagsTitle : ""
            active: root.filters ? root.filters.tagsActive : ""
            open: root.filters !== null && root.filters.tagsOpen
            onFlip: root.filters.toggleSection("tags")
        }
        Flow {
            visible: root.filters !== null && root.filters.tagsOpen
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 8
            Repeater {
                model: root.filters ? root.filters.tags : []
                delegate: PyloChip {
                    required property var modelData
                    label: modelData.tag
                    selected: modelData.mode === "keep"
                    icon: modelData.mode === "keep" ? "✓" : ""
                    struck: modelData.mode === "hide"
                    semanticsValue: modelData.mode === "hide" ? KitTexts.text("fsHiddenBadge") : ""
                    onTapped: root.filters.cycleTag(modelData.tag)
                }
            }
        }

        SectionRow {
            objectName: "artistsSection"
            Layout.fillWidth: true
            Layout.topMargin: 8
            title: root.filters ? root.filters.artistsTitle : ""
            active: root.filters ? root.filters.artistsActive : ""
            open: root.filters !== null && root.filters.artistsOpen
            onFlip: root.filters.toggleSection("artists")
        }
        ListView {
            objectName: "artistRows"
            visible: root.filters !== null && root.filters.artistRowsShown
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count * 52, 364)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.filters ? root.filters.artists : null
            delegate: FilterRow {
                required property string name
                required property string mode
                required property string coverPath
                required property string coverUrl
                required property color gradientStart
                required property color gradientEnd
                width: ListView.view.width
                onTapped: root.filters.cycleArtist(name)
            }
        }

        Text {
            objectName: "filterNoMatch"
            visible: root.filters !== null && root.filters.noMatchLine !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            text: root.filters ? root.filters.noMatchLine : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: root.paint.secondary
        }

        AccentButton {
            objectName: "filterShowSongs"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: !root.desktop
            Layout.preferredWidth: root.desktop ? Math.min(360, parent.width - 48) : -1
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            expand: true
            label: root.filters ? root.filters.showSongsLabel : ""
            onTapped: SheetStack.close(root.sheetId, true)
        }
    }
}
