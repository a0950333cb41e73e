import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// One song of a list: cover, title, artist and album, time, marks. The owner's list model
// gives the song's facts; the row reports what the user did and decides nothing.
Item {
    id: root
    objectName: "trackRow"

    property string trackId
    property string title
    property string artist
    property string album
    property int durationMs: 0
    // Shown in place of "artist · album" when not empty.
    property string subtitle
    property string coverPath
    property string coverUrl
    property color gradientStart
    property color gradientEnd
    // The badge's key when the owner knows it; else the row reads it from the song's source.
    property string sourceKey
    property bool current: false
    property bool playing: false
    property bool selected: false
    property bool tableLayout: false
    // The row shows a selection tick.
    property bool selecting: false
    // The row offers the add-to-queue swipe of its song (compact layout only).
    property bool queueSwipe: false
    // Further swipe actions: {icon, label, longLabel, destructive, run} objects.
    property var swipeActions: []
    // Taking the row out of its list by a long swipe: {run}, or null for none.
    property var fullSwipe: null
    // The row has a menu button.
    property bool hasMore: false
    // Replaces the time (or the bars) at the row's end, and the table's menu button.
    property Component trailing: null
    // Pinned by the owner; else the window's width decides.
    property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale
    readonly property string badgeKey: sourceKey !== "" ? sourceKey : reach.badgeKey
    readonly property bool badgeShown: SourceBadgeRules.draws(badgeKey, false)
    readonly property Component endControl: trailing ? trailing : (selecting ? tick : null)
    readonly property color currentFill: paint.highContrast ? paint.fill14 : paint.fill10
    readonly property var queueAction: ({
        icon: "glyphs/playlist_add.svg",
        label: (KitTexts.revision, KitTexts.text("sgQueue")),
        longLabel: (KitTexts.revision, KitTexts.text("commonAddToQueue")),
        destructive: false,
        run: function() { reach.addToQueue() }
    })
    readonly property var actions: (queueSwipe && reach.canQueue ? [queueAction] : []).concat(swipeActions)

    // `modifiers` are the keyboard modifiers held at the click.
    signal tapped(int modifiers)
    signal longPressed()
    signal moreRequested()
    // A right click at (x, y) in the row's coordinates.
    signal contextRequested(real x, real y)

    // The menu button: the context menu at the row's bottom edge on the desktop, else the
    // owner's menu.
    function menuTap() {
        if (TrackRowLook.menuAtEdge(desktop, width > 0 && height > 0)) contextRequested(width - 24, height)
        else moreRequested()
    }

    implicitWidth: 320
    implicitHeight: form.item ? form.item.height : 0
    width: ListView.view ? ListView.view.width : (parent ? parent.width : implicitWidth)
    height: implicitHeight

    TrackRowReach {
        id: reach
        trackId: root.trackId
    }

    component RowPress: Pressable {
        id: press
        property int heldModifiers: 0
        semanticLabel: root.artist !== "" ? root.title + ", " + root.artist : root.title
        onTapped: {
            const modifiers = heldModifiers
            heldModifiers = 0
            root.tapped(modifiers)
        }
        onLongPressed: root.longPressed()
        onMenuRequested: (position) => {
            const local = root.mapFromGlobal(position.x, position.y)
            root.contextRequested(local.x, local.y)
        }
        // Notes the modifiers of a click and lets the press through to the row.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: (mouse) => {
                press.heldModifiers = mouse.modifiers
                mouse.accepted = false
            }
        }
    }

    Component {
        id: tick
        SelectTick { selected: root.selected }
    }

    Component {
        id: bars
        EqBars {
            playing: root.playing
            barHeight: 14
        }
    }

    // Only the form shown is built.
    Loader {
        id: form
        width: root.width
        sourceComponent: root.tableLayout ? tableForm : listForm
    }

    // ---- the list row ----
    Component {
        id: listForm
        SwipeActions {
            id: listSwipe
            objectName: "trackRowSwipe"
            width: root.width
            identity: root.trackId
            actions: root.actions
            fullSwipe: root.fullSwipe
            desktop: root.desktop

            RowPress {
                id: listPress
                objectName: "trackRowPress"
                width: listSwipe.width
                implicitHeight: listLine.implicitHeight + 2 * root.paint.rowPad
                pressedScale: 0.985

                Rectangle {
                    width: listPress.width
                    height: listPress.height
                    color: root.current ? root.currentFill : "transparent"
                }

                RowLayout {
                    id: listLine
                    x: 24
                    y: root.paint.rowPad
                    width: listPress.width - 24 - TrackRowLook.listEndPadding(root.hasMore)
                    spacing: 12

                    ArtTile {
                        size: 44
                        radius: PyloRadius.control
                        coverPath: root.coverPath
                        coverUrl: root.coverUrl
                        gradientStart: root.gradientStart
                        gradientEnd: root.gradientEnd
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "trackRowTitle"
                            Layout.fillWidth: true
                            text: root.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                            maximumLineCount: TrackRowLook.titleLines(root.textScale)
                            horizontalAlignment: Text.AlignLeft
                            font.family: root.paint.headingFamily
                            font.pixelSize: 15 * root.textScale
                            font.weight: Font.Medium
                            color: root.current ? PyloContext.accentText : root.paint.text
                            Accessible.ignored: true
                        }
                        // The text shrinks before the badge, which stays right after it.
                        Item {
                            id: marks
                            Layout.fillWidth: true
                            implicitHeight: line.implicitHeight
                            readonly property real badgeRoom: root.badgeShown ? listBadge.width + 5 : 0
                            Text {
                                id: line
                                objectName: "trackRowLine"
                                x: marks.LayoutMirroring.enabled ? marks.width - width : 0
                                width: Math.min(implicitWidth, marks.width - marks.badgeRoom)
                                text: TrackRowLook.secondLine(root.subtitle, root.artist, root.album)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                horizontalAlignment: Text.AlignLeft
                                font.pixelSize: 12 * root.textScale
                                color: root.paint.secondary
                                Accessible.ignored: true
                            }
                            SourceBadge {
                                id: listBadge
                                x: marks.LayoutMirroring.enabled ? line.x - 5 - width : line.width + 5
                                anchors.verticalCenter: line.verticalCenter
                                visible: root.badgeShown
                                key: root.badgeKey
                                size: 11
                                textScaled: true
                            }
                        }
                    }
                    Loader {
                        readonly property int kind: TrackRowLook.trailing(!!root.endControl, root.current)
                        Layout.rightMargin: kind === TrackRowLook.Bars ? 4 : 0
                        sourceComponent: kind === TrackRowLook.Given ? root.endControl
                                         : (kind === TrackRowLook.Bars ? bars : listTime)
                    }
                    Pressable {
                        id: more
                        objectName: "trackRowMore"
                        visible: root.hasMore
                        readonly property real glyph: 16 * root.textScale
                        implicitWidth: TrackRowLook.moreWidth(root.textScale)
                        implicitHeight: TrackRowLook.moreHeight(root.textScale)
                        radius: PyloRadius.thumb
                        fill: root.currentFill
                        pressedScale: 0.88
                        semanticLabel: (KitTexts.revision, TrackRowLook.moreLabel(root.title))
                        onTapped: root.menuTap()
                        BundledSvgView {
                            x: (more.width - more.glyph) / 2
                            y: (more.height - more.glyph) / 2
                            width: more.glyph
                            height: more.glyph
                            asset: "glyphs/more.svg"
                            tint: root.paint.ops.dim(0.45)
                        }
                    }
                }
            }
        }

    }

    Component {
        id: listTime
        Text {
            text: TrackRowLook.listTime(root.durationMs)
            textFormat: Text.PlainText
            font.pixelSize: 12 * root.textScale
            color: root.paint.tertiary
            Accessible.ignored: true
        }
    }

    // ---- the table row ----
    Component {
        id: tableForm
        RowPress {
            id: tableRow
            objectName: "trackTableRow"
            width: root.width
            height: implicitHeight
            implicitHeight: Math.max(36, tableTitle.implicitHeight) + 8
            pressedScale: 0.995
            readonly property var cells: TrackRowLook.tableCells(width - 48)

            // A cell's place from the start side: the columns run right to left when mirrored.
            function at(start, extent) {
                return LayoutMirroring.enabled ? width - 48 - start - extent : start
            }

            Rectangle {
                width: tableRow.width
                height: tableRow.height
                color: root.selected || root.current ? root.currentFill : "transparent"
            }

            Item {
                x: 24
                y: 4
                width: tableRow.width - 48
                height: tableRow.height - 8

                RowLayout {
                    id: tableTitle
                    x: tableRow.at(tableRow.cells[0], tableRow.cells[1])
                    width: tableRow.cells[1]
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    ArtTile {
                        size: 36
                        radius: PyloRadius.chip
                        coverPath: root.coverPath
                        coverUrl: root.coverUrl
                        gradientStart: root.gradientStart
                        gradientEnd: root.gradientEnd
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        Text {
                            objectName: "trackTableTitle"
                            Layout.fillWidth: true
                            text: root.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            horizontalAlignment: Text.AlignLeft
                            font.family: root.paint.headingFamily
                            font.pixelSize: 15 * root.textScale
                            font.weight: Font.Medium
                            color: root.current ? PyloContext.accentText : root.paint.text
                            Accessible.ignored: true
                        }
                        Item {
                            id: artistLine
                            Layout.fillWidth: true
                            implicitHeight: artistText.implicitHeight
                            readonly property real badgeRoom: root.badgeShown ? tableBadge.width + 5 : 0
                            Text {
                                id: artistText
                                x: artistLine.LayoutMirroring.enabled ? artistLine.width - width : 0
                                width: Math.min(implicitWidth, artistLine.width - artistLine.badgeRoom)
                                text: root.artist
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                horizontalAlignment: Text.AlignLeft
                                font.pixelSize: 12 * root.textScale
                                color: root.paint.secondary
                                Accessible.ignored: true
                            }
                            SourceBadge {
                                id: tableBadge
                                x: artistLine.LayoutMirroring.enabled ? artistText.x - 5 - width : artistText.width + 5
                                anchors.verticalCenter: artistText.verticalCenter
                                visible: root.badgeShown
                                key: root.badgeKey
                                size: 11
                                textScaled: true
                            }
                        }
                    }
                }
                Text {
                    objectName: "trackTableAlbum"
                    x: tableRow.at(tableRow.cells[2], tableRow.cells[3])
                    width: tableRow.cells[3]
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.album
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 14 * root.textScale
                    color: root.paint.secondary
                    Accessible.ignored: true
                }
                CircleIconButton {
                    objectName: "trackTableLike"
                    x: tableRow.at(tableRow.cells[4], 44) + (44 - width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    tapSize: 36
                    size: 32
                    iconSize: 16
                    circleFill: "transparent"
                    icon: reach.liked ? "glyphs/heart.svg" : "glyphs/heart_outline.svg"
                    ink: reach.liked ? PyloContext.accent : root.paint.ops.dim(0.45)
                    label: (KitTexts.revision, KitTexts.text(reach.liked ? "awUnlike" : "npLike"))
                    onTapped: reach.toggleLike()
                }
                Item {
                    x: tableRow.at(tableRow.cells[5], 64)
                    width: 64
                    height: parent.height
                    EqBars {
                        visible: root.current
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        playing: root.playing
                        barHeight: 14
                    }
                    Text {
                        objectName: "trackTableTime"
                        visible: !root.current
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: TrackRowLook.tableTime(root.durationMs)
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * root.textScale
                        color: root.paint.tertiary
                        Accessible.ignored: true
                    }
                }
                Item {
                    x: tableRow.at(tableRow.cells[6], 44)
                    width: 44
                    height: parent.height
                    Loader {
                        anchors.centerIn: parent
                        active: !!root.endControl
                        sourceComponent: root.endControl
                    }
                    CircleIconButton {
                        objectName: "trackTableMore"
                        anchors.centerIn: parent
                        visible: !root.endControl && root.hasMore
                        tapSize: 36
                        size: 32
                        iconSize: 16
                        circleFill: "transparent"
                        icon: "glyphs/more_horiz.svg"
                        ink: root.paint.ops.dim(0.45)
                        label: (KitTexts.revision, TrackRowLook.moreLabel(root.title))
                        onTapped: root.menuTap()
                    }
                }
            }
        }
    }
}
