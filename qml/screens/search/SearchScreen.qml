import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The search tab's root page: the field in the header, the controls of the overview or of the
// open library section, and the rows the search state derives for the query.
Item {
    id: root
    objectName: "searchScreen"

    property QtObject nav
    property QtObject entry

    readonly property SearchScreenState search: view.search
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property bool inSection: search !== null && search.section === "library"
    readonly property bool inDiscover: search !== null && search.section === "discover"
    readonly property SearchCatalogue catalogue: search ? search.catalogue : null
    readonly property real textScale: PyloKit.textScale
    readonly property real songRowHeight: Math.max(60, Math.ceil((15 * 1.3 + 12 * 1.3) * textScale) + 20)

    SearchView { id: view }
    Binding { target: root.search; property: "shown"; value: root.visible; when: root.search !== null }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: root.textScale
    }

    Connections {
        target: root.search
        function onFieldReplaced(text) {
            field.text = text
            field.cursorPosition = text.length
        }
        function onFocusRequested() { Qt.callLater(root.takeFocus) }
        function onScrollToTop() { list.positionViewAtBeginning() }
    }

    function takeFocus() {
        if (root.visible) field.forceActiveFocus()
    }

    Component.onCompleted: Qt.callLater(root.takeFocus)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: header
            objectName: "searchHeader"
            Layout.fillWidth: true
            implicitHeight: 24 + box.height + 8

            Rectangle {
                id: box
                x: 24
                y: 24
                width: header.width - 48
                height: Math.max(44, field.implicitHeight)
                radius: PyloRadius.card
                color: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8

                BundledSvgView {
                    id: glass
                    anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                    width: 15
                    height: 15
                    asset: "glyphs/search.svg"
                    tint: root.paint.secondary
                }
                TextInput {
                    id: field
                    objectName: "searchField"
                    anchors {
                        left: glass.right
                        leftMargin: 10
                        right: clearSlot.left
                        verticalCenter: parent.verticalCenter
                    }
                    topPadding: 12
                    bottomPadding: 12
                    clip: true
                    font.pixelSize: 15 * root.textScale
                    color: root.paint.text
                    selectByMouse: true
                    horizontalAlignment: TextInput.AlignLeft
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    Accessible.role: Accessible.EditableText
                    Accessible.name: hint.text
                    onTextEdited: if (root.search) root.search.setQuery(text)
                    onAccepted: if (root.search) root.search.submit()

                    Text {
                        id: hint
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        visible: field.text === ""
                        text: (KitTexts.revision, KitTexts.text("seSearchHint"))
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        font: field.font
                        color: root.paint.tertiary
                        Accessible.ignored: true
                    }
                }
                Item {
                    id: clearSlot
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: root.search !== null && root.search.hasText ? 44 : 16
                    height: 44
                    CircleIconButton {
                        objectName: "searchClear"
                        visible: root.search !== null && root.search.hasText
                        anchors.centerIn: parent
                        icon: "glyphs/close.svg"
                        label: (KitTexts.revision, KitTexts.text("seClear"))
                        tooltip: label
                        circleFill: "transparent"
                        iconSize: 16
                        onTapped: {
                            root.search.clear()
                            field.forceActiveFocus()
                        }
                    }
                }
            }
        }

        // The open section's head and its sort and filter bar.
        Item {
            objectName: "searchOpenHead"
            visible: root.inSection || root.inDiscover
            Layout.fillWidth: true
            implicitHeight: visible ? 48 : 0
            PyloBackButton {
                id: sectionBack
                objectName: "searchSectionBack"
                anchors { left: parent.left; leftMargin: 11; verticalCenter: parent.verticalCenter }
                onTapped: root.search.closeSection()
            }
            SectionLabel {
                anchors { left: sectionBack.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                text: (KitTexts.revision, KitTexts.text(root.inDiscover ? "searchDiscover" : "searchInLibrary"))
            }
        }
        // The catalogue section's kind bar.
        Flow {
            objectName: "searchKinds"
            visible: root.inDiscover
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.preferredHeight: visible ? implicitHeight : 0
            spacing: 8
            Repeater {
                model: root.inDiscover && root.catalogue ? root.catalogue.kinds : []
                delegate: PyloChip {
                    required property var modelData
                    label: modelData.label
                    selected: modelData.selected
                    exclusive: true
                    announceSelected: true
                    onTapped: root.catalogue.chooseKind(modelData.kind)
                }
            }
        }
        SortFilterBar {
            objectName: "searchSortBar"
            visible: root.inSection
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            view: "search"
            leading: Component { SearchLyricsToggle { search: root.search } }
        }
        Item {
            visible: !root.inSection && !root.inDiscover
            Layout.fillWidth: true
            implicitHeight: root.search !== null && root.search.lyricsToggleShown ? overviewToggle.implicitHeight : 8
            SearchLyricsToggle {
                id: overviewToggle
                anchors.left: parent.left
                anchors.leftMargin: 24
                visible: root.search !== null && root.search.lyricsToggleShown
                search: root.search
            }
        }

        ListView {
            id: list
            objectName: "searchList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.search ? root.search.rows : null
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            Accessible.role: Accessible.List
            Accessible.name: (KitTexts.revision, KitTexts.text("screenSearch"))
            header: Item { width: 1; height: root.inSection ? 4 : 8 }
            footer: Column {
                width: list.width
                DiscoverBlock {}
                Item { width: 1; height: chrome.clearPlayer }
            }
            delegate: rowDelegate
        }
    }

    Component {
        id: rowDelegate

        Item {
            id: row

            required property int index
            required property var model
            required property string kind

            objectName: "searchRow" + index
            width: ListView.view ? ListView.view.width : 0
            height: kind === "song" && !(body.item && body.item.implicitHeight > 0) ? root.songRowHeight
                                                                                  : (body.item ? body.item.implicitHeight : 0)

            Loader {
                id: body
                width: row.width
                sourceComponent: row.kind === "song" ? songRow
                               : row.kind === "artist" || row.kind === "album" ? groupRow
                               : row.kind === "sectionHead" ? headRow
                               : row.kind === "groupLabel" ? labelRow
                               : row.kind === "recents" ? recentsRow
                               : row.kind === "busy" ? busyRow
                               : row.kind === "noMatches" ? noMatchesRow
                               : row.kind === "filterEmpty" ? filterEmptyRow : null
                readonly property Item owner: row
            }
        }
    }

    Component {
        id: recentsRow
        SearchRecents { search: root.search }
    }

    Component {
        id: busyRow
        LibraryBusyState {
            objectName: "searchBusy"
            implicitHeight: 320
            compact: !root.desktop
            title: (KitTexts.revision, KitTexts.text("searchStillReading"))
        }
    }

    Component {
        id: noMatchesRow
        EmptyState {
            objectName: "searchNoMatches"
            readonly property var facts: parent && parent.owner ? parent.owner.model : null
            implicitHeight: 320
            icon: "\u2315"
            title: facts ? facts.title : ""
            body: facts ? facts.body : ""
        }
    }

    Component {
        id: filterEmptyRow
        EmptyState {
            objectName: "searchFilterEmpty"
            readonly property var facts: parent && parent.owner ? parent.owner.model : null
            implicitHeight: 320
            icon: "\u25bd"
            title: facts ? facts.title : ""
            actionLabel: facts ? facts.label : ""
            action: function () { root.search.resetFilters() }
        }
    }

    Component {
        id: headRow
        Item {
            id: head
            readonly property var facts: parent && parent.owner ? parent.owner.model : null
            implicitHeight: 44
            SectionLabel {
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                text: head.facts ? head.facts.label : ""
            }
            ToolbarLink {
                objectName: "searchSeeAll"
                visible: head.facts !== null && head.facts.seeAll
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                semanticLabel: head.facts ? head.facts.seeAllName : ""
                onTapped: root.search.openSection()
                Row {
                    spacing: 2
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: (KitTexts.revision, KitTexts.text("searchSeeAll"))
                        font.pixelSize: 13 * root.textScale
                        color: PyloContext.accentText
                        Accessible.ignored: true
                    }
                    BundledSvgView {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        asset: "glyphs/chevron.svg"
                        tint: PyloContext.accentText
                        rotation: LayoutMirroring.enabled ? 180 : 0
                    }
                }
            }
        }
    }

    Component {
        id: labelRow
        Item {
            readonly property var facts: parent && parent.owner ? parent.owner.model : null
            implicitHeight: groupLabel.implicitHeight + 20
            SectionLabel {
                id: groupLabel
                anchors { left: parent.left; leftMargin: 24; top: parent.top; topMargin: 14 }
                text: parent.facts ? parent.facts.label : ""
            }
        }
    }

    Component {
        id: songRow
        TrackRow {
            id: track
            readonly property Item row: parent ? parent.owner : null
            readonly property var facts: row ? row.model : null
            trackId: facts ? facts.trackId : ""
            title: facts ? facts.title : ""
            artist: facts ? facts.artist : ""
            album: facts ? facts.album : ""
            durationMs: facts ? facts.durationMs : 0
            coverPath: facts ? facts.coverPath : ""
            coverUrl: facts ? facts.coverUrl : ""
            gradientStart: facts ? facts.gradientStart : "transparent"
            gradientEnd: facts ? facts.gradientEnd : "transparent"
            current: facts ? facts.current : false
            playing: facts ? facts.playing : false
            tableLayout: false
            hasMore: true
            queueSwipe: !root.desktop
            Accessible.role: Accessible.ListItem
            Accessible.name: title
            onTapped: root.search.tap(row.index)
            onMoreRequested: TrackMenus.showSongMenuSheet(track, trackId, {})
            onContextRequested: (x, y) => TrackMenus.showTrackContextMenu(track, trackId, x, y, {})
        }
    }

    Component {
        id: groupRow
        SearchGroupRow {
            id: group
            readonly property Item row: parent ? parent.owner : null
            facts: row ? row.model : null
            artist: row !== null && row.kind === "artist"
            width: row ? row.width : 0
            onTapped: root.search.openGroup(row.index)
            onMenuAt: (x, y) => TrackMenus.showTracksContextMenu(group, root.search.groupSongIds(row.index), x, y,
                                                                 root.search.groupMenuOptions(row.index))
        }
    }

    // The catalogue's songs: three under the "Discover" head in the overview, all of them in
    // its open section. A row plays the catalogue's previews from that song.
    component DiscoverBlock: Column {
        objectName: "searchDiscover"
        width: parent ? parent.width : 0
        visible: root.catalogue !== null && root.catalogue.shown && !root.inSection
        Item {
            visible: !root.inDiscover
            width: parent.width
            height: visible ? 44 : 0
            SectionLabel {
                id: discoverHead
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                text: (KitTexts.revision, KitTexts.text("searchDiscover"))
            }
            BusyIndicator {
                objectName: "searchDiscoverBusy"
                anchors { left: discoverHead.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                width: 16
                height: 16
                visible: root.catalogue !== null && root.catalogue.searching
                running: visible
            }
            ToolbarLink {
                objectName: "searchDiscoverSeeAll"
                visible: root.catalogue !== null && root.catalogue.seeAll
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                semanticLabel: (KitTexts.revision, KitTexts.text("searchSeeAll"))
                onTapped: root.search.openDiscover()
                Text {
                    text: (KitTexts.revision, KitTexts.text("searchSeeAll"))
                    font.pixelSize: 13 * root.textScale
                    color: PyloContext.accentText
                    Accessible.ignored: true
                }
            }
        }
        SectionLabel {
            x: 24
            topPadding: 14
            bottomPadding: 6
            visible: root.inDiscover && root.catalogue !== null && root.catalogue.groupLabels
            text: (KitTexts.revision, KitTexts.text("gsSongs"))
        }
        Repeater {
            model: root.catalogue ? (root.inDiscover ? root.catalogue.songs : root.catalogue.preview) : []
            delegate: CatalogueTrackRow {
                required property var modelData
                required property int index
                objectName: "searchCatalogueSong" + index
                width: list.width
                row: modelData
                onTapped: root.catalogue.play(index)
            }
        }
    }
}
