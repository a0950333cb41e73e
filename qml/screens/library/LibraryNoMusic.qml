import QtQuick
import Pylo
import Pylo.Ui

// The library was read and holds nothing to play: either only audio that is kept out as not
// music turned up (the music folders page brings it back), or the folders hold no audio.
EmptyState {
    id: root
    objectName: "libraryNoMusic"

    property SongsTabState songs: null
    readonly property bool onlyNonMusic: songs !== null && songs.onlyNonMusic

    icon: onlyNonMusic ? "\u2298" : "\u266b"
    title: (KitTexts.revision, KitTexts.text("libNoMusicFound"))
    body: (KitTexts.revision, KitTexts.text(onlyNonMusic ? "libOnlyNonMusic"
                                                         : (songs !== null && songs.pickedFolders ? "libFoldersEmpty" : "libNoAudioFound")))
    actionLabel: (KitTexts.revision, KitTexts.text(onlyNonMusic ? "commonMusicFolders" : "libRescan"))
    action: function () { if (root.songs !== null) root.songs.noMusicAction() }
}
