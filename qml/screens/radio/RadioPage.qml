import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the station playing with the song it says is on air, a station search,
// the favourites and the directory's list. A row plays its station; its star keeps it.
Rectangle {
    id: root
    objectName: "radioScreen"

    property QtObject nav
    property QtObject entry

    readonly property RadioScreenState radio: view.radio
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: PageBackdrop.shown ? "transparent" : paint.bg

    RadioPageView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: root.textScale
    }

    Component {
        id: filterSheet
        RadioFilterSheet {}
    }

    Connections {
        target: root.radio
        function onQueryChanged() { box.setText(root.radio.query) }
    }

    PyloHeader {
        id: header
        objectName: "radioHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "radioBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("commonRadioAlt"))
            elide: Text.ElideRight
        }
        actions: Row {
            spacing: 4
            RefreshButton {
                objectName: "radioRefresh"
                busy: root.radio !== null && root.radio.loading
                refresh: root.pull
            }
            CircleIconButton {
                objectName: "radioAddStation"
                icon: "glyphs/plus.svg"
                label: (KitTexts.revision, KitTexts.text("commonAddStation"))
                onTapped: root.addStation()
            }
        }
    }

    // The pull and the refresh button load the view again; a failure with stations shown toasts.
    function pull() {
        return new Promise(function(resolve) {
            Refresh.runPull(function() {
                return new Promise(function(done) { root.radio.refresh(done) })
            }, root, function() { resolve(true) })
        })
    }

    // The song menu of a station's track at the pointer.
    function showMenu(row, index, fromFavourites, position) {
        const trackId = root.radio.menuTrackId(index, fromFavourites)
        if (trackId === "") return
        const local = row.mapFromGlobal(position.x, position.y)
        TrackMenus.showTrackContextMenu(row, trackId, local.x, local.y)
    }

    // A stream of the user's own, kept in the favourites; anything but a web address is refused.
    function addStation() {
        KitDialogs.showPyloUrlPrompt((KitTexts.revision, KitTexts.text("commonAdd")),
            (KitTexts.revision, KitTexts.text("raPasteStream")), (KitTexts.revision, KitTexts.text("commonAddStation")),
            function(text) {
                if (text === undefined || !root.radio || root.radio.addStream(text)) return
                KitDialogs.showPyloError((KitTexts.revision, KitTexts.text("errTitleStation")),
                                         { message: (KitTexts.revision, KitTexts.text("raBadStreamUrl")) })
            })
    }

    Column {
        id: onAir
        objectName: "radioOnAir"
        anchors { top: header.bottom; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
        visible: root.radio !== null && root.radio.streamTitle !== ""
        height: visible ? implicitHeight : 0
        spacing: 2
        Text {
            text: (KitTexts.revision, KitTexts.text("raLive")) + " \u00B7 " + (root.radio ? root.radio.nowPlaying : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: parent.width
            color: root.paint.secondary
            font.pixelSize: 12 * root.textScale
        }
        Text {
            objectName: "radioStreamTitle"
            text: root.radio ? root.radio.streamTitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: parent.width
            color: root.paint.text
            font.pixelSize: 16 * root.textScale
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    AddressBox {
        id: box
        objectName: "radioSearch"
        anchors.top: onAir.bottom
        anchors.topMargin: 12
        x: 24
        width: root.width - 48
        hint: (KitTexts.revision, KitTexts.text("raSearchStations"))
        actionLabel: (KitTexts.revision, KitTexts.text("screenSearch"))
        clearable: true
        onEdited: (text) => { if (root.radio) root.radio.query = text }
        onSubmitted: if (root.radio) root.radio.search()
        onCleared: if (root.radio) root.radio.clearSearch()
    }

    Item {
        id: chipLine
        objectName: "radioChips"
        anchors { top: box.bottom; topMargin: 12; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
        height: Math.max(chipStrip.height, filterButton.implicitHeight)
        Flickable {
            id: chipStrip
            anchors { left: parent.left; right: filterButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            height: genreChips.implicitHeight
            contentWidth: genreChips.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: genreChips
                spacing: 8
                PyloChip {
                    objectName: "radioPopular"
                    label: (KitTexts.revision, KitTexts.text("raPopular"))
                    selected: root.radio !== null && root.radio.popularSelected
                    exclusive: true
                    announceSelected: true
                    onTapped: root.radio.choosePopular()
                }
                Repeater {
                    model: root.radio ? root.radio.genres : []
                    delegate: PyloChip {
                        required property var modelData
                        label: modelData.label
                        selected: modelData.selected
                        exclusive: true
                        announceSelected: true
                        onTapped: root.radio.chooseGenre(modelData.value)
                    }
                }
            }
            ScrollCue {
                flickable: chipStrip
                orientation: Qt.Horizontal
                fill: root.paint.bg
            }
        }
        PyloChip {
            id: filterButton
            objectName: "radioFilterButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            label: root.radio ? root.radio.filterLabel : ""
            selected: root.radio !== null && root.radio.narrowed
            onTapped: SheetStack.showPyloSheet(filterSheet)
        }
    }

    Row {
        id: filterLine
        objectName: "radioFilterLine"
        anchors { top: chipLine.bottom; topMargin: visible ? 8 : 0; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
        visible: root.radio !== null && root.radio.narrowed
        height: visible ? implicitHeight : 0
        spacing: 8
        Text {
            width: Math.min(implicitWidth, filterLine.width - clearFilters.width - 8)
            anchors.verticalCenter: parent.verticalCenter
            text: root.radio ? root.radio.filterWords : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.paint.secondary
            font.pixelSize: 12 * root.textScale
        }
        TextButton {
            id: clearFilters
            objectName: "radioClearFilters"
            label: (KitTexts.revision, KitTexts.text("pcClear"))
            onTapped: root.radio.clearFilters()
        }
    }

    Text {
        id: problem
        objectName: "radioMessage"
        anchors { top: filterLine.bottom; topMargin: 8; left: box.left; right: box.right }
        readonly property string shown: root.radio === null ? "" : root.radio.error
        visible: shown !== ""
        height: visible ? implicitHeight : 0
        text: shown
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.paint.dangerText
        font.pixelSize: 13 * root.textScale
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    PyloRefresh {
        anchors { left: parent.left; right: parent.right; top: problem.bottom; topMargin: 8; bottom: parent.bottom }
        refresh: root.pull

        Flickable {
            id: scroller
            objectName: "radioList"
            anchors.fill: parent
            clip: true
            // The end of the list stays clear of the player bar.
            contentHeight: column.height + 32 + chrome.clearPlayer
            // Always draggable, so that a short list can still be pulled past its top.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: column
                width: scroller.width

                SectionLabel {
                    x: 24
                    width: parent.width - 48
                    visible: root.radio !== null && root.radio.favourites.count > 0
                    topPadding: 8
                    bottomPadding: 8
                    text: (KitTexts.revision, KitTexts.text("raFavourites"))
                }
                Repeater {
                    model: root.radio ? root.radio.favourites : null
                    delegate: StationRow {
                        width: column.width
                        onTapped: root.radio.play(index, true)
                        onStarred: root.radio.toggleFavourite(index, true)
                        onMenuRequested: (position) => root.showMenu(this, index, true, position)
                        saving: root.radio.savingSong
                        onSaveRequested: (previous) => root.radio.saveOnAir(previous)
                    }
                }
                SectionLabel {
                    x: 24
                    width: parent.width - 48
                    topPadding: 16
                    bottomPadding: 8
                    text: root.radio ? root.radio.viewHeading : ""
                }
                Item {
                    width: parent.width
                    height: visible ? 48 : 0
                    visible: root.radio !== null && root.radio.loading
                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        running: parent.visible
                    }
                }
                GhostButton {
                    objectName: "radioRetry"
                    x: 24
                    visible: root.radio !== null && !root.radio.loading && root.radio.error !== ""
                    label: (KitTexts.revision, KitTexts.text("commonTryAgain"))
                    onTapped: root.radio.retry()
                }
                Text {
                    objectName: "radioNothingBack"
                    x: 24
                    width: parent.width - 48
                    visible: root.radio !== null && root.radio.nothingBack
                    text: (KitTexts.revision, KitTexts.text("raNothingBack"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.paint.secondary
                    font.pixelSize: 12 * root.textScale
                }
                Repeater {
                    model: root.radio && !root.radio.loading ? root.radio.stations : null
                    delegate: StationRow {
                        width: column.width
                        onTapped: root.radio.play(index, false)
                        onStarred: root.radio.toggleFavourite(index, false)
                        onMenuRequested: (position) => root.showMenu(this, index, false, position)
                        saving: root.radio.savingSong
                        onSaveRequested: (previous) => root.radio.saveOnAir(previous)
                    }
                }
            }
        }
    }
}
