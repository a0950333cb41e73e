import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the listening statistics of the chosen period. The header, the strip
// of periods, then either the empty state or one column of the sections the state lists.
Rectangle {
    id: root
    objectName: "statsScreen"

    property QtObject nav
    property QtObject entry

    readonly property StatsScreenState stats: view.stats
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    property string openedWeek

    color: PageBackdrop.shown ? "transparent" : paint.bg

    StatsView {
        id: view
        shown: root.visible && root.enabled
    }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    Connections {
        target: root.stats
        function onWeekOpened(weekStart) {
            root.openedWeek = weekStart
            SheetStack.showPyloSheet(weekSheet)
        }
    }

    function shows(section) {
        return root.stats !== null && root.stats.sections.indexOf(section) >= 0
    }

    // Brings an item the keyboard reached into sight.
    function reveal(item) {
        const at = item.mapToItem(scroller.contentItem, 0, 0)
        if (at.y < scroller.contentY || at.y + item.height > scroller.contentY + scroller.height)
            scroller.contentY = Math.max(0, Math.min(at.y - 16, scroller.contentHeight - scroller.height))
    }

    function openRow(row) {
        if (!root.nav) return
        if (row.tap === "details") { if (root.stats.songOpens(row.trackId)) root.nav.openDetails(row.trackId) }
        else if (row.tap === "album") root.nav.openAlbum(row.album, row.albumArtist)
    }

    PyloHeader {
        id: header
        objectName: "statsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "statsBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("cmnListeningStats"))
        }
        actions: Row {
            CircleIconButton {
                objectName: "statsFilter"
                visible: root.stats !== null && root.stats.showFilter
                icon: "glyphs/filter.svg"
                label: (KitTexts.revision, KitTexts.text("a11yFilterSources"))
                tooltip: label
                size: 44
                iconSize: 18
                circleFill: "transparent"
                ink: root.stats && root.stats.filtered ? PyloContext.accent : root.paint.ops.dim(0.7)
                Rectangle {
                    visible: root.stats !== null && root.stats.filtered
                    width: 8
                    height: 8
                    radius: 4
                    x: parent.width - 10 - width
                    y: 10
                    color: PyloContext.accent
                }
            }
            CircleIconButton {
                objectName: "statsShare"
                visible: root.stats !== null && root.stats.hasListening
                icon: "glyphs/share.svg"
                label: (KitTexts.revision, KitTexts.text("commonShare"))
                tooltip: label
                size: 44
                iconSize: 18
                circleFill: "transparent"
                ink: root.paint.ops.dim(0.7)
                onTapped: view.share()
            }
        }
    }

    ListView {
        id: strip
        objectName: "statsPeriods"
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 14 }
        leftMargin: 24
        rightMargin: 24
        height: KitMeasures.chipStripHeight(PyloKit.textScale)
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.stats ? root.stats.pills : []
        Accessible.role: Accessible.PageTabList
        delegate: Pressable {
            id: pill
            required property string modelData
            required property int index
            readonly property bool selected: root.stats !== null && root.stats.period === index
            objectName: "statsPeriod" + index
            height: strip.height
            width: pillText.implicitWidth + 32
            radius: PyloRadius.tile
            pressedScale: 0.96
            semanticLabel: modelData
            semanticButton: true
            Accessible.role: Accessible.PageTab
            Accessible.checkable: true
            Accessible.checked: selected
            onTapped: {
                if (index === 5) SheetStack.showPyloSheet(rangeSheet)
                else root.stats.choose(index)
            }
            Rectangle {
                width: pill.width
                height: pill.height
                radius: PyloRadius.tile
                color: pill.selected ? PyloContext.accent : root.paint.fill8
                Text {
                    id: pillText
                    anchors.centerIn: parent
                    text: pill.modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: pill.selected ? root.paint.onAccent : root.paint.secondary
                    Accessible.ignored: true
                }
            }
        }
    }

    EmptyState {
        objectName: "statsEmpty"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom }
        visible: root.stats !== null && !root.stats.hasListening
        icon: "\u2197"
        title: (KitTexts.revision, KitTexts.text("stNoListening"))
        body: (KitTexts.revision, KitTexts.text("stEmpty"))
        actionLabel: root.stats ? root.stats.emptyAction : ""
        action: function() { if (root.stats) root.stats.runEmptyAction() }
        textScale: PyloKit.textScale
    }

    // Once the column has scrolled, a hairline under the period chips marks where it goes under.
    PyloDivider {
        objectName: "statsScrolledEdge"
        z: 1
        anchors { left: parent.left; right: parent.right; top: scroller.top }
        visible: scroller.visible && scroller.contentY > 0.5
    }

    Flickable {
        id: scroller
        objectName: "statsScroll"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom; topMargin: 10 }
        visible: root.stats !== null && root.stats.hasListening
        contentHeight: body.implicitHeight + 16 + chrome.clearPlayer
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Pane
        Accessible.name: (KitTexts.revision, KitTexts.text("cmnListeningStats"))
        Accessible.focusable: true
        // The page keys scroll the column by most of a screen.
        Keys.onPressed: (event) => {
            const page = height * 0.9
            const last = Math.max(0, contentHeight - height)
            if (event.key === Qt.Key_PageDown) contentY = Math.min(last, contentY + page)
            else if (event.key === Qt.Key_PageUp) contentY = Math.max(0, contentY - page)
            else if (event.key === Qt.Key_Home) contentY = 0
            else if (event.key === Qt.Key_End) contentY = last
            else return
            event.accepted = true
        }

        Loader {
            id: body
            x: 24
            y: 16
            width: scroller.width - 48
            active: root.stats !== null
            sourceComponent: sections
        }
    }

    Component {
        id: sections

        ColumnLayout {
            width: body.width
            spacing: 0

            RecapBanner {
                Layout.fillWidth: true
                visible: root.shows("recapBanner")
                nav: root.nav
            }

            StatsTiles {
                objectName: "statsTiles"
                Layout.fillWidth: true
                Layout.topMargin: 14
                visible: root.shows("tiles")
                stats: root.stats
                onArtistTapped: if (root.nav) root.nav.openArtist(root.stats.topArtist)
            }

            Heading { key: "stBySource"; visible: root.shows("bySource") }
            Repeater {
                model: root.shows("bySource") ? root.stats.sources : []
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    spacing: 10
                    SourceBadge {
                        key: parent.modelData.key
                        size: 16
                    }
                    Text {
                        Layout.preferredWidth: 84
                        text: parent.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: root.paint.text
                    }
                    ShareBar {
                        Layout.fillWidth: true
                        filled: parent.modelData.filled
                        rest: parent.modelData.rest
                    }
                    Text {
                        text: parent.modelData.text
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: root.paint.secondary
                    }
                }
            }

            Heading { key: "stWhenYouListen"; visible: root.shows("whenYouListen") }
            Repeater {
                model: root.stats ? root.stats.heatLines : []
                Line { required property string modelData; text: modelData }
            }
            Repeater {
                model: root.stats && root.stats.heat.kind !== "yearGrid" ? [root.stats.heat.kind] : []
                HeatCells {
                    objectName: "statsHeat"
                    Layout.fillWidth: true
                    heat: root.stats.heat
                }
            }
            Repeater {
                // A new range builds a new grid, opened at its own offset.
                model: root.stats && root.stats.heat.kind === "yearGrid" ? [root.stats.period] : []
                YearGrid {
                    objectName: "statsYearGrid"
                    Layout.fillWidth: true
                    heat: root.stats.heat
                }
            }
            HeatLegend {
                Layout.fillWidth: true
                Layout.topMargin: 6
                heat: root.stats ? root.stats.heat : null
            }

            Heading { key: "stMinutesOverTime"; visible: root.shows("minutes") }
            Repeater {
                // One chart per period: a new period draws its chart in afresh.
                model: root.stats ? [root.stats.period] : []
                MinutesChart {
                    id: chart
                    objectName: "statsMinutes"
                    onActiveFocusChanged: if (activeFocus) root.reveal(chart)
                    Layout.fillWidth: true
                    points: root.stats.chartPoints
                    labels: root.stats.chartLabels
                }
            }

            Heading { key: "stMostSkipped"; visible: root.shows("mostSkipped") }
            Repeater {
                model: root.stats ? root.stats.skipped : []
                RankRow { required property var modelData; row: modelData; Layout.fillWidth: true; onChosen: (r) => root.openRow(r) }
            }

            Heading { key: "secSessions"; visible: root.shows("sessions") }
            Repeater {
                model: root.stats ? root.stats.sessions : []
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    spacing: 10
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.start + ", " + modelData.length
                    BundledSvgView {
                        implicitWidth: 15
                        implicitHeight: 15
                        asset: "glyphs/clock.svg"
                        tint: root.paint.ops.dim(0.45)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: parent.modelData.start
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14 * PyloKit.textScale
                        font.weight: Font.Medium
                        color: root.paint.text
                        Accessible.ignored: true
                    }
                    Text {
                        text: parent.modelData.length
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: root.paint.text
                        Accessible.ignored: true
                    }
                }
            }

            Heading { key: "stTopSongs"; visible: root.shows("topSongs") }
            Repeater {
                model: root.stats ? root.stats.topSongs : []
                RankRow { required property var modelData; row: modelData; Layout.fillWidth: true; onChosen: (r) => root.openRow(r) }
            }

            Heading { key: "stTopAlbums"; visible: root.shows("topAlbums") }
            Repeater {
                model: root.stats ? root.stats.topAlbums : []
                RankRow { required property var modelData; row: modelData; Layout.fillWidth: true; onChosen: (r) => root.openRow(r) }
            }

            Heading { key: "secGenres"; visible: root.shows("genres") }
            Repeater {
                model: root.stats ? root.stats.genres : []
                RankRow { required property var modelData; row: modelData; Layout.fillWidth: true }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: root.shows("genres") && root.stats.genres.length === 0
                spacing: 10
                Text {
                    Layout.fillWidth: true
                    text: (KitTexts.revision, KitTexts.text("stNoGenres"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
                GhostButton {
                    objectName: "statsTagASong"
                    label: (KitTexts.revision, KitTexts.text("stTagASong"))
                    onTapped: if (root.stats) root.stats.tagASong()
                }
            }

            MonthRecapRow {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: root.shows("monthRecap")
                nav: root.nav
            }

            Heading { key: "stTheYear"; visible: root.shows("theYear") }
            YearStrip {
                objectName: "statsYearStrip"
                Layout.fillWidth: true
                visible: root.shows("theYear")
                heat: root.stats ? root.stats.strip : null
            }
            HeatLegend {
                Layout.fillWidth: true
                Layout.topMargin: 6
                visible: root.shows("theYear")
                heat: root.stats ? root.stats.strip : null
            }

            HistoryRow {
                objectName: "statsHistory"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: root.shows("history")
                line: root.stats ? root.stats.historyLine : ""
                onTapped: if (root.nav) root.nav.openHistory()
            }

            Heading { key: "secAchievements"; visible: root.shows("achievements") }
            AchievementsGrid {
                Layout.fillWidth: true
                visible: root.shows("achievements")
            }
        }
    }

    // A section's heading: 24 above, 8 below.
    component Heading: SectionLabel {
        property string key
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.bottomMargin: 8
        text: (KitTexts.revision, KitTexts.text(key))
    }

    // One line of the "When you listen" section.
    component Line: Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.secondary
    }

    Component {
        id: rangeSheet
        StatsRangeSheet { stats: root.stats }
    }

    Component {
        id: weekSheet
        StatsWeekSheet {
            stats: root.stats
            weekStart: root.openedWeek
            onDayChosen: (key) => { if (root.nav) root.nav.openHistory(key) }
        }
    }
}
