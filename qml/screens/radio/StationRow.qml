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

    signal starred()

    rowTitle: name
    rowSubtitle: subtitle
    art: favicon
    markLabel: (KitTexts.revision, KitTexts.text(favourite ? "a11yRemoveFavorite" : "a11yAddFavorite"))
    markIcon: favourite ? "glyphs/star.svg" : "glyphs/star_outline.svg"
    onMarked: root.starred()
}
