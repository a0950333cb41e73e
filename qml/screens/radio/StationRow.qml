import QtQuick
import Pylo
import Pylo.Ui

// One station: its icon, name and line, the live mark while it plays, and its star.
PodcastRow {
    id: root

    required property int index
    required property string name
    required property string subtitle
    required property string favicon
    required property bool favourite
    required property bool playing
    required property bool onAir
    // A song heard on the radio is being looked up.
    property bool saving: false

    signal starred()
    signal saveRequested(bool previous)

    rowTitle: name
    rowSubtitle: subtitle
    art: favicon
    markLabel: (KitTexts.revision, KitTexts.text(favourite ? "a11yRemoveFavorite" : "a11yAddFavorite"))
    markIcon: favourite ? "glyphs/star.svg" : "glyphs/star_outline.svg"
    onMarked: root.starred()
    sideIcon: onAir ? "glyphs/bookmark_add.svg" : ""
    sideLabel: (KitTexts.revision, KitTexts.text("a11ySaveOnAir"))
    sideInk: saving ? PyloContext.accentGlyph : paint.ops.dim(0.6)
    onSide: root.saveRequested(false)
    onSideHeld: root.saveRequested(true)
}
