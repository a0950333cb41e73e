import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The queue's rows in queue order; also shown in the now-playing side pane. A tap plays a
// row; a long press (or a press on the handle) carries it to another place; Alt+Up and
// Alt+Down move the focused row; Delete removes it with an undo toast.
FocusScope {
    id: root
    objectName: "queueList"

    property QtObject nav
    // Scrolls after the last row; the queue page puts its stacked buttons there.
    property Component footer: null
    // A page that already follows the queue hands its state here, so the rows are kept once.
    property bool sharesState: false
    property QueueScreenState sharedState: null
    // The colour behind the rows, which a cut-off row at the list's edges fades into.
    property color backing: PyloThemeScope.colours.surface
    readonly property QueueScreenState queue: sharesState ? sharedState : (ownView.item ? ownView.item.queue : null)
    readonly property QueueReorder reorder: queue ? queue.reorder : null
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale
    readonly property real rowHeight: Math.max(60, Math.ceil((15 * 1.3 + 12 * 1.3) * textScale) + 20)
    readonly property int count: list.count

    implicitHeight: list.contentHeight

    Loader {
        id: ownView
        active: !root.sharesState
        sourceComponent: Component { QueueView {} }
    }

    ListView {
        id: list
        objectName: "queueRows"
        anchors.fill: parent
        focus: true
        clip: true
        model: root.queue ? root.queue.rows : null
        boundsBehavior: Flickable.StopAtBounds
        interactive: !(root.reorder && root.reorder.dragging)
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        footer: root.footer
        delegate: queueRow
        Accessible.role: Accessible.List
        Accessible.name: (KitTexts.revision, KitTexts.text("npUpNext"))

        ScrollCue {
            flickable: list
            fill: root.backing
        }
    }

    // While a row is carried near an edge the list scrolls on.
    Timer {
        interval: 16
        repeat: true
        running: root.reorder !== null && root.reorder.dragging && edge.step !== 0
        onTriggered: {
            const before = list.contentY
            list.contentY = Math.max(list.originY, Math.min(list.contentY + edge.step,
                                                             list.originY + list.contentHeight - list.height))
            edge.scrolled += list.contentY - before
            edge.follow()
        }
    }
    QtObject {
        id: edge
        property real pointerY: 0
        property real startY: 0
        property real scrolled: 0
        readonly property real step: pointerY < 40 ? -8 : (pointerY > list.height - 40 ? 8 : 0)
        function begin(row, y) {
            scrolled = 0
            pointerY = y
            startY = y
            root.reorder.begin(row.index, row.y, row.height)
        }
        function move(y) {
            pointerY = y
            follow()
        }
        function follow() { root.reorder.dragTo(pointerY - startY + scrolled) }
    }

    Component {
        id: queueRow

        LeavingRow {
            id: row

            required property int index
            required property string title
            required property string artist
            required property string trackId
            required property bool current
            required property bool coming
            required property string coverPath
            required property string coverUrl
            required property color gradientStart
            required property color gradientEnd

            readonly property QueueReorder reorder: root.reorder
            readonly property bool carried: reorder !== null && reorder.dragging && reorder.from === index
            readonly property real shift: reorder === null ? 0 : (reorder.from, reorder.target, reorder.shiftOf(index))
            // Folds the row, then takes its song out of the queue (with Undo); the row opens
            // again when the song has left the queue meanwhile.
            function leave() {
                const index = row.index
                const id = row.trackId
                row.foldThen(() => root.queue.leave(index, id))
            }
            function moveUp() { if (row.reorder) row.reorder.moveUp(row.index) }
            function moveDown() { if (row.reorder) row.reorder.moveDown(row.index) }
            readonly property var menuOptions: ({ queueIndex: row.index, onRemoveFromQueue: row.leave })
            function showMenuAt(x, y) { TrackMenus.showTrackContextMenu(row, row.trackId, x, y, row.menuOptions) }
            // The keyboard's context-menu command (the Menu key, Shift+F10).
            function openMenuHere() { row.showMenuAt(24, row.height / 2) }

            objectName: "queueRow" + index
            width: ListView.view ? ListView.view.width : 0
            rowHeight: root.rowHeight
            z: carried ? 10 : 0
            focus: ListView.isCurrentItem
            activeFocusOnTab: true

            Accessible.role: Accessible.ListItem
            Accessible.name: artist.length > 0 ? title + ", " + artist : title
            Accessible.selected: current
            Accessible.onPressAction: root.queue.play(row.index)

            transform: Translate {
                y: row.carried ? row.reorder.carriedY - row.y : row.shift * root.rowHeight
                // Neighbours make room smoothly; on the drop every row lands at once.
                Behavior on y {
                    enabled: !row.carried && row.reorder !== null && row.reorder.dragging
                    NumberAnimation { duration: PyloMotion.fast; easing.type: Easing.OutCubic }
                }
            }

            Keys.onPressed: (event) => {
                if ((event.modifiers & Qt.AltModifier) && event.key === Qt.Key_Up) {
                    row.moveUp()
                } else if ((event.modifiers & Qt.AltModifier) && event.key === Qt.Key_Down) {
                    row.moveDown()
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    root.queue.play(row.index)
                } else if (event.key === Qt.Key_Delete) {
                    row.leave()
                } else {
                    return
                }
                event.accepted = true
            }

            // In a compact window a row other than the current one slides aside to show Remove,
            // and a swipe all the way across takes its song out at once.
            SwipeActions {
                id: swipe
                objectName: "queueRowSwipe"
                width: row.width
                identity: row.trackId + "#" + row.index
                desktop: row.Window.window ? Breakpoints.desktopFor(row.Window.window.width) : true
                actions: row.current ? [] : [{
                    icon: "glyphs/menu_remove_circle.svg",
                    label: (KitTexts.revision, KitTexts.text("sgRemove")),
                    longLabel: (KitTexts.revision, KitTexts.text("sgRemoveFromQueue")),
                    destructive: true,
                    run: row.leave
                }]
                fullSwipe: row.current ? null : { run: () => root.queue.remove(row.index) }

                Item {
                    width: swipe.width
                    height: root.rowHeight
                    BoxShadow {
                        anchors.fill: surface
                        visible: row.carried
                        radius: 0
                        shadows: root.paint.shadowFloat
                    }
                    Rectangle {
                        id: surface
                        anchors.fill: parent
                        opacity: row.carried ? 0.92 : 1
                        color: row.carried ? root.paint.dragSurface : (row.current ? root.paint.fill4 : "transparent")
                        border.width: row.carried && root.paint.shadowLost ? 1 : 0
                        border.color: root.paint.edge
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.width: 2
                        border.color: PyloContext.accent
                        visible: row.activeFocus && !touch.pressed
                    }

                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        pressAndHoldInterval: 400
                        hoverEnabled: true
                        property bool carrying: false
                        onPressAndHold: (mouse) => {
                            if (mouse.button !== Qt.LeftButton || !root.reorder) return
                            carrying = true
                            edge.begin(row, mapToItem(root, mouse.x, mouse.y).y)
                        }
                        onPositionChanged: (mouse) => { if (carrying) edge.move(mapToItem(root, mouse.x, mouse.y).y) }
                        onReleased: { if (carrying) { carrying = false; root.reorder.drop() } }
                        onCanceled: { if (carrying) { carrying = false; root.reorder.cancel() } }
                        onClicked: (mouse) => {
                            row.forceActiveFocus()
                            list.currentIndex = row.index
                            if (mouse.button === Qt.RightButton) row.showMenuAt(mouse.x, mouse.y)
                            else root.queue.play(row.index)
                        }
                    }

                    RowLayout {
                        id: content
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: row.current ? 8 : 16
                        anchors.topMargin: 8
                        anchors.bottomMargin: 8
                        spacing: 12
                        scale: touch.pressed && !touch.carrying ? 0.985 : 1
                        Behavior on scale { NumberAnimation { duration: PyloMotion.fast } }

                        ArtTile {
                            size: 44
                            radius: PyloRadius.control
                            coverPath: row.coverPath
                            coverUrl: row.coverUrl
                            gradientStart: row.gradientStart
                            gradientEnd: row.gradientEnd
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: row.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                maximumLineCount: 1
                                font.family: root.paint.headingFamily
                                font.pixelSize: 15 * root.textScale
                                font.weight: Font.Medium
                                color: row.current ? PyloContext.accentText : root.paint.text
                                Accessible.ignored: true
                            }
                            Text {
                                Layout.fillWidth: true
                                text: row.artist
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                maximumLineCount: 1
                                font.pixelSize: 12 * root.textScale
                                color: root.paint.secondary
                                Accessible.ignored: true
                            }
                        }
                        EqBars {
                            visible: row.current
                            playing: root.queue ? root.queue.songPlaying : false
                            barHeight: 14
                        }
                        BusyIndicator {
                            visible: row.coming && !row.current
                            running: visible
                            Layout.preferredWidth: 15
                            Layout.preferredHeight: 15
                            Layout.rightMargin: 8
                            Accessible.name: (KitTexts.revision, KitTexts.text("quRowComing"))
                        }
                        CircleIconButton {
                            objectName: "queueRowMore"
                            visible: !row.current
                            glyph: moreGlyph
                            label: root.queue ? root.queue.moreLabel(row.title) : ""
                            tapSize: 36
                            size: 32
                            iconSize: 17
                            circleFill: "transparent"
                            ink: root.paint.quaternary
                            onTapped: TrackMenus.openTrackMenu(this, row.trackId, row.menuOptions)
                        }
                        Item {
                            id: handle
                            objectName: "queueRowHandle"
                            visible: !row.current
                            Layout.preferredWidth: 28
                            Layout.fillHeight: true
                            Accessible.role: Accessible.Button
                            Accessible.name: (KitTexts.revision, KitTexts.text("quDragToReorder"))
                            Accessible.ignored: !visible
                            Column {
                                anchors.centerIn: parent
                                spacing: 3
                                Repeater {
                                    model: 3
                                    Rectangle {
                                        width: 14
                                        height: 2
                                        radius: 1
                                        color: root.paint.ops.dim(0.35)
                                    }
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                preventStealing: true
                                cursorShape: Qt.SizeVerCursor
                                onPressed: (mouse) => {
                                    if (!root.reorder) return
                                    touch.carrying = false
                                    edge.begin(row, mapToItem(root, mouse.x, mouse.y).y)
                                }
                                onPositionChanged: (mouse) => edge.move(mapToItem(root, mouse.x, mouse.y).y)
                                onReleased: root.reorder.drop()
                                onCanceled: root.reorder.cancel()
                            }
                        }
                    }
                }
            }
        }
    }

    // Three dots one above the other.
    Component {
        id: moreGlyph
        Item {
            Column {
                anchors.centerIn: parent
                spacing: 3
                Repeater {
                    model: 3
                    Rectangle {
                        width: 3.5
                        height: 3.5
                        radius: 1.75
                        color: root.paint.quaternary
                    }
                }
            }
        }
    }
}
