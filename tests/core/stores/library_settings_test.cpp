#include "core/stores/library_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = LibrarySettings;
using test::SettingsKeys;
using namespace test::samples;

const test::KeyCase kKeys[] = {
    BOTH("musicFolders", musicFolders, setMusicFolders, kEmpty, kList),
    BOTH("pickedMusicFolders", pickedMusicFolders, setPickedMusicFolders, kEmpty, kList),
    BOTH("excludedFolders", excludedFolders, setExcludedFolders, kEmpty, kList),
    BOTH("removedFolders", removedFolders, setRemovedFolders, kEmpty, kList),
    BOTH("hideNonMusic", hideNonMusic, setHideNonMusic, kNone, false),
    BOTH("nonMusicShown", nonMusicShown, setNonMusicShown, kEmpty, kList),
    BOTH("nonMusicShownAlone", nonMusicShownAlone, setNonMusicShownAlone, kEmpty, kList),
    GET_ONLY("lastScanAt", lastScanAt, kNone, kInt),
    BOTH("folderAsAlbum", folderAsAlbum, setFolderAsAlbum, false, true),
    BOTH("sortKey", sortKey, setSortKey, u"title"_s, kText),
    BOTH("sortDesc", sortDesc, setSortDesc, false, true),
    BOTH("albumSortKey", albumSortKey, setAlbumSortKey, u"name"_s, kText),
    BOTH("albumSortDesc", albumSortDesc, setAlbumSortDesc, false, true),
    BOTH("artistSortKey", artistSortKey, setArtistSortKey, u"name"_s, kText),
    BOTH("artistSortDesc", artistSortDesc, setArtistSortDesc, false, true),
    BOTH("savedFilters", savedFilters, setSavedFilters, kEmpty, kList),
    BOTH("collapsedPlaylistFolders", collapsedPlaylistFolders, setCollapsedPlaylistFolders, kEmpty, kList),
    BOTH("savedQueues", savedQueueCount, setSavedQueueCount, qint64(0), kInt),
    BOTH("radioSavesPlaylist", radioSavesPlaylistId, setRadioSavesPlaylistId, kNone, kInt),
    BOTH("lyricsAuto", lyricsAutoImport, setLyricsAutoImport, true, false),
    BOTH("lyricsOverwriteManual", lyricsOverwriteManual, setLyricsOverwriteManual, false, true),
    BOTH("lyricsRomanize", lyricsRomanize, setLyricsRomanize, false, true),
    BOTH("tagAutoFill", tagAutoFill, setTagAutoFill, false, true),
    BOTH("tagAutoFillComposer", tagAutoFillComposer, setTagAutoFillComposer, true, false),
};

INSTANTIATE_TEST_SUITE_P(Library, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

}  // namespace
}  // namespace pylo
