import QtQuick
import QtQuick.Controls
import Pylo
import Pylo.Ui

// The whole window takes files and folders from the file manager; while something is dragged
// over it a hint says what a drop does, and audio files ask what to do with them. Over a page's
// drop zone the zone's own hint shows instead, and the zone takes the files.
DropArea {
    id: root
    keys: ["text/uri-list"]

    readonly property var paint: PyloThemeScope.colours

    function scenePoint(x, y) { return root.mapToItem(null, x, y) }

    onEntered: (drag) => { const at = scenePoint(drag.x, drag.y); state.hover(at.x, at.y) }
    onPositionChanged: (drag) => { const at = scenePoint(drag.x, drag.y); state.hover(at.x, at.y) }
    onExited: state.leave()
    onDropped: (drop) => {
        menu.dropX = drop.x
        menu.dropY = drop.y
        const at = scenePoint(drop.x, drop.y)
        state.take(drop.urls, at.x, at.y)
        drop.accept(Qt.CopyAction)
    }

    MusicDrop {
        id: state
        onAskAboutFiles: menu.popup(menu.dropX, menu.dropY)
    }

    Rectangle {
        anchors.fill: parent
        visible: root.containsDrag && state.hintShown
        color: Qt.rgba(root.paint.bg.r, root.paint.bg.g, root.paint.bg.b, 0.72)
        Accessible.ignored: true

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, hintRow.implicitWidth + 40)
            height: hintRow.implicitHeight + 32
            radius: 16
            color: root.paint.surfaceHigh
            border.width: 2
            border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.5)

            Row {
                id: hintRow
                anchors.centerIn: parent
                spacing: 10
                Text {
                    text: "\u266B"
                    color: PyloContext.accent
                    font.pixelSize: 22
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: state.hint
                    color: root.paint.text
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    font.family: root.paint.headingFamily
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Menu {
        id: menu
        property real dropX: 0
        property real dropY: 0
        onClosed: state.dismissed()

        MenuItem {
            text: state.playNowLabel
            Accessible.name: text
            onTriggered: state.playNow()
        }
        MenuItem {
            text: state.addToQueueLabel
            Accessible.name: text
            onTriggered: state.addToQueue()
        }
        MenuItem {
            text: state.addFoldersLabel
            Accessible.name: text
            visible: text !== ""
            height: visible ? implicitHeight : 0
            onTriggered: state.addFolders()
        }
    }
}
