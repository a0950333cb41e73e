import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The full list behind a home section's "More" link or a day-part tile: its rows, its
// shuffle, and an empty state with its way on.
Rectangle {
    id: root
    objectName: "homeListScreen"

    property QtObject nav
    property QtObject entry
    property string title

    readonly property HomeListState list: view.list
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: paint.bg

    HomeListView { id: view; entry: root.entry }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: "homeListBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: root.list ? (KitTexts.revision, root.list.title) : ""
            elide: Text.ElideRight
        }
        actions: CircleIconButton {
            objectName: "homeListShuffle"
            visible: root.list !== null && root.list.shuffleShown
            icon: "glyphs/shuffle.svg"
            label: root.list ? (KitTexts.revision, root.list.shuffleLabel) : ""
            tooltip: label
            onTapped: if (root.list) root.list.shuffle()
        }
    }

    ListView {
        id: rows
        objectName: "homeListRows"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.list !== null && root.list.body === "rows"
        topMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.list ? root.list.rows : null
        footer: Item { width: 1; height: chrome.clearPlayer }
        delegate: Pressable {
            id: row
            required property int index
            required property string title
            required property string subtitle
            required property string trailing
            required property int radius
            required property bool song
            required property bool hasTrack
            required property string coverPath
            required property string coverUrl
            required property color gradientStart
            required property color gradientEnd
            required property string menuLabel
            width: rows.width
            implicitHeight: Math.max(44, texts.implicitHeight) + 16
            pressedScale: 0.985
            semanticLabel: title + ", " + subtitle + ", " + trailing
            onTapped: if (root.list) root.list.tap(index)
            RowLayout {
                x: 24
                y: 8
                width: row.width - 48
                height: row.height - 16
                spacing: 12
                ArtTile {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    size: 44
                    radius: row.radius
                    hasTrack: row.hasTrack
                    coverPath: row.coverPath
                    coverUrl: row.coverUrl
                    gradientStart: row.gradientStart
                    gradientEnd: row.gradientEnd
                }
                Column {
                    id: texts
                    Layout.fillWidth: true
                    Text {
                        width: parent.width
                        text: row.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: root.paint.headingFamily
                        font.pixelSize: 15 * PyloKit.textScale
                        font.weight: Font.Medium
                        color: root.paint.text
                        Accessible.ignored: true
                    }
                    Text {
                        width: parent.width
                        text: row.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.ignored: true
                    }
                }
                Text {
                    text: row.trailing
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.tertiary
                    Accessible.ignored: true
                }
                CircleIconButton {
                    visible: row.song
                    icon: "glyphs/more.svg"
                    size: 32
                    iconSize: 16
                    circleFill: "transparent"
                    label: (KitTexts.revision, row.menuLabel)
                    onTapped: if (root.list) TrackMenus.showSongMenuSheet(row, root.list.trackIdAt(row.index))
                }
            }
        }
    }

    LibraryBusyState {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.list !== null && root.list.body === "busy"
    }

    EmptyState {
        objectName: "homeListEmpty"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.list !== null && root.list.body === "empty"
        icon: "♪"
        title: root.list ? (KitTexts.revision, root.list.emptyTitle) : ""
        actionLabel: root.list ? (KitTexts.revision, root.list.emptyActionLabel) : ""
        action: function() { if (root.list) root.list.runEmptyAction() }
        textScale: PyloKit.textScale
    }
}
