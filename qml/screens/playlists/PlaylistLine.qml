import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One line of a playlist page: a song that can fold away when it leaves, or a placeholder for
// a song that is not on this device, which opens its sheet.
LeavingRow {
    id: line

    required property int index
    required property string lineKey
    required property bool placeholder
    required property string entryId
    required property string trackId
    required property string title
    required property string artist
    required property string album
    required property string subtitle
    required property string spoken
    required property int durationMs
    required property string durationText
    required property bool current
    required property bool selected
    required property string coverPath
    required property string coverUrl
    required property color gradientStart
    required property color gradientEnd

    property PlaylistScreenState page
    property Item screen
    property bool selecting: false
    property bool desktop: true
    readonly property var paint: PyloThemeScope.colours
    readonly property bool liked: page !== null && page.liked

    objectName: (placeholder ? "playlistPlaceholder" : "playlistTrack") + index
    rowHeight: placeholder ? missing.height : row.height

    function leave() {
        const key = line.lineKey
        const page = line.page
        line.foldThen(() => page.remove(key))
    }

    TrackRow {
        id: row
        visible: !line.placeholder
        width: line.width
        trackId: line.trackId
        title: line.title
        artist: line.artist
        album: line.album
        durationMs: line.durationMs
        coverPath: line.coverPath
        coverUrl: line.coverUrl
        gradientStart: line.gradientStart
        gradientEnd: line.gradientEnd
        current: line.current
        playing: line.page !== null && line.page.songPlaying
        selected: line.selected
        selecting: line.selecting
        queueSwipe: !line.selecting
        swipeActions: line.selecting ? [] : [{
            icon: line.liked ? "glyphs/heart_outline.svg" : "glyphs/playlist_remove.svg",
            label: (KitTexts.revision, KitTexts.text(line.liked ? "plUnlike" : "sgRemove")),
            longLabel: (KitTexts.revision, KitTexts.text(line.liked ? "plUnlike" : "cmRemoveFromPlaylist")),
            destructive: true,
            run: function() { line.leave() }
        }]
        fullSwipe: line.selecting ? null : function() { line.leave() }
        trailing: line.desktop && !line.selecting ? removeEnd : null
        Accessible.role: Accessible.ListItem
        Accessible.name: title
        Accessible.selected: selected
        onTapped: (modifiers) => line.page.play(line.index, modifiers)
        onLongPressed: line.page.longPress(line.index)
        hasMore: !line.selecting
        onMoreRequested: TrackMenus.showSongMenuSheet(row, line.trackId)
        onContextRequested: (x, y) => {
            if (line.selecting)
                line.screen.showSelectionMenu(row, x, y, line.trackId)
            else
                TrackMenus.showTrackContextMenu(row, line.trackId, x, y,
                                                { playlistId: line.page.playlistId, onRemoveFromPlaylist: line.leave })
        }
    }

    Component {
        id: removeEnd
        Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !line.current && line.durationText.length > 0
                text: line.durationText
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                color: line.paint.tertiary
                Accessible.ignored: true
            }
            CircleIconButton {
                objectName: "playlistRemoveRow"
                anchors.verticalCenter: parent.verticalCenter
                label: (KitTexts.revision, KitTexts.text(line.liked ? "plUnlike" : "commonRemove"))
                tooltip: label
                icon: "glyphs/close.svg"
                size: 28
                tapSize: 32
                iconSize: 14
                circleFill: "transparent"
                onTapped: line.leave()
            }
        }
    }

    Pressable {
        id: missing
        visible: line.placeholder
        width: line.width
        height: 64
        semanticLabel: line.spoken
        Accessible.role: Accessible.Button
        Accessible.name: line.spoken
        onTapped: PlaylistSheets.showPlaceholderSheet(missing, line.page.playlistId, line.entryId)

        RowLayout {
            x: 24
            width: parent.width - 48
            height: parent.height
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: PyloRadius.thumb
                color: line.paint.fill8
                BundledSvgView {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    asset: "glyphs/cloud_off.svg"
                    tint: line.paint.ops.dim(0.45)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: line.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    font.family: line.paint.headingFamily
                    font.pixelSize: 15 * PyloKit.textScale
                    font.weight: Font.Medium
                    color: line.paint.tertiary
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: line.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 12 * PyloKit.textScale
                    color: line.paint.tertiary
                    Accessible.ignored: true
                }
            }
            Text {
                visible: line.durationMs > 0
                text: line.durationText
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                color: line.paint.tertiary
                Accessible.ignored: true
            }
        }
    }
}
