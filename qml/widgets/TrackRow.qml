import QtQuick
import Pylo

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
    // The row has a menu button.
    property bool hasMore: false

    // `modifiers` are the keyboard modifiers held at the click.
    signal tapped(int modifiers)
    signal longPressed()
    signal moreRequested()
    // A right click at (x, y) in the row's coordinates.
    signal contextRequested(real x, real y)
}
