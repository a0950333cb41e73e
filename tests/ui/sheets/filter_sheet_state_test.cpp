#include "ui/sheets/filter_sheet_state.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "state/library/tags_controller.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A library source that hands over a fixed list.
class ListSource : public LibrarySource {
 public:
  QString id() const override { return u"local"_s; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr) override { co_return ResolveResult(QUrl()); }
  QCoro::Task<LibraryLoad> loadTracks() override { co_return LibraryLoad(songs); }
  QCoro::Task<LibraryLoad> rescan(QSet<QString>) override { co_return LibraryLoad(songs); }
  QCoro::Task<bool> requestAccess() override { co_return true; }
  void forget(const QStringList&) override {}
  bool lastLoadScanned() const override { return true; }
  QMap<QString, QString> markedFolders() const override { return {}; }

  TrackList songs;
};

TrackPtr song(const QString& title, const QString& artist, const QString& album) {
  Track track;
  track.id = u"local|/m/"_s + title;
  track.sourceId = u"local"_s;
  track.ref = u"/m/"_s + title;
  track.title = title;
  track.artist = artist;
  track.album = album;
  return makeTrack(std::move(track));
}

class FilterSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    source.songs = {song(u"a"_s, u"Zed"_s, u"Blue"_s), song(u"b"_s, u"Amy"_s, u"Red"_s),
                    song(u"c"_s, u"Amy"_s, u"Blue"_s), song(u"d"_s, u"Bo"_s, u"Bluer"_s)};
    test::await(store.setMusicFolders({u"/m"_s}));
    test::await(library.init());
    library.tagsOf = [this](const QString& id) { return tags.tagsOf(id); };
    FilterSheetAsking asking;
    asking.askName = [this](std::function<void(const QString&)> named) { pendingName = std::move(named); };
    asking.confirmDelete = [this](const QString&, std::function<void()> confirmed) { pendingDelete = std::move(confirmed); };
    asking.toast = [this](const QString& message) { toasts.append(message); };
    state = std::make_unique<FilterSheetState>(library, tags, library.libraryView(), true, asking);
    albumsTester = std::make_unique<QAbstractItemModelTester>(state->albums());
  }

  QStringList albumNames() const {
    QStringList names;
    for (const auto& row : state->albums()->rows()) names.append(row.name);
    return names;
  }
  QString albumMode(int row) const {
    return state->albums()->data(state->albums()->index(row), FilterRowsModel::ModeRole).toString();
  }
  void save(const QString& name) {
    state->askSave();
    ASSERT_TRUE(pendingName);
    std::exchange(pendingName, nullptr)(name);
  }

  Preferences prefs;
  SettingsStore store{prefs};
  TagsStore tagsStore{prefs};
  TagsController tags{tagsStore};
  ListSource source;
  LibraryController library{store, source, true};
  std::function<void(const QString&)> pendingName;
  std::function<void()> pendingDelete;
  QStringList toasts;
  std::unique_ptr<FilterSheetState> state;
  std::unique_ptr<QAbstractItemModelTester> albumsTester;
};

TEST_F(FilterSheetTest, AFreshSheetShowsEveryGroupCountedAndOnlyTheTagsOpen) {
  EXPECT_FALSE(state->filterActive()) << "no Save link";
  EXPECT_FALSE(state->albumRowsShown());
  EXPECT_FALSE(state->artistRowsShown());
  EXPECT_TRUE(state->tagsOpen());
  // "Blue" of Zed and "Blue" of Amy are two albums.
  EXPECT_EQ(state->albumsTitle(), u"Albums (4)"_s);
  EXPECT_EQ(state->artistsTitle(), u"Artists (3)"_s);
  EXPECT_EQ(state->tagsTitle(), u"Tags ("_s + QString::number(tags.allTags().size()) + u')');
  EXPECT_EQ(state->showSongsLabel(), u"Show 4 songs"_s);
}

TEST_F(FilterSheetTest, ATapCyclesOnlyHiddenNormalAndTheCountsFollow) {
  const int blue = int(albumNames().indexOf(u"Blue"_s));
  ASSERT_GE(blue, 0);
  state->cycleAlbum(u"Blue"_s);
  EXPECT_EQ(albumMode(blue), u"keep"_s);
  EXPECT_EQ(state->albumsActive(), u"1 active"_s);
  EXPECT_EQ(state->songCount(), 2);
  EXPECT_TRUE(state->filterActive());
  state->cycleAlbum(u"Blue"_s);
  EXPECT_EQ(albumMode(blue), u"hide"_s);
  EXPECT_EQ(state->songCount(), 2);
  state->cycleAlbum(u"Blue"_s);
  EXPECT_EQ(albumMode(blue), QString());
  EXPECT_EQ(state->albumsActive(), QString());
  EXPECT_EQ(state->songCount(), 4);
}

// Two albums of one name: a row's entry names its own album artist's album; an entry of the
// name alone, as an older saved filter holds, names both.
TEST_F(FilterSheetTest, AnAlbumRowCyclesTheEntryOfItsOwnAlbumArtist) {
  const QStringList names = albumNames();
  const int zed = int(names.indexOf(u"Blue"_s));
  const int amy = int(names.lastIndexOf(u"Blue"_s));
  ASSERT_NE(zed, amy);
  const QString key = state->albums()->data(state->albums()->index(zed), FilterRowsModel::KeyRole).toString();
  state->cycleAlbum(key);
  EXPECT_EQ(albumMode(zed), u"keep"_s);
  EXPECT_EQ(albumMode(amy), QString());
  EXPECT_EQ(state->songCount(), 1);
  state->cycleAlbum(key);
  state->cycleAlbum(key);
  state->cycleAlbum(u"Blue"_s);
  EXPECT_EQ(albumMode(zed), u"keep"_s);
  EXPECT_EQ(albumMode(amy), u"keep"_s);
  EXPECT_EQ(state->songCount(), 2);
}

TEST_F(FilterSheetTest, TheSearchNarrowsAlbumsAndArtistsAndOpensTheirRows) {
  state->setSearch(u"  BLUE "_s);
  EXPECT_TRUE(state->albumRowsShown());
  EXPECT_EQ(albumNames(), (QStringList{u"Blue"_s, u"Blue"_s, u"Bluer"_s}));
  EXPECT_EQ(state->albumsTitle(), u"Albums (3)"_s);
  EXPECT_EQ(state->artistsTitle(), u"Artists (0)"_s);
  EXPECT_EQ(state->tagsTitle(), u"Tags ("_s + QString::number(tags.allTags().size()) + u')');
  EXPECT_EQ(state->noMatchLine(), QString());
  state->setSearch(u"zzz"_s);
  EXPECT_EQ(state->noMatchLine(), u"No albums or artists match “zzz”"_s);
  state->toggleSection(u"albums"_s);
  EXPECT_TRUE(state->albumsOpen()) << "the flag flips under a search too";
}

TEST_F(FilterSheetTest, SavingUnderAnExistingNameReplacesItAndMovesItLast) {
  state->cycleArtist(u"Amy"_s);
  save(u" Gym "_s);
  EXPECT_EQ(toasts.last(), u"Saved “Gym”"_s);
  state->cycleAlbum(u"Red"_s);
  save(u"Run"_s);
  EXPECT_EQ(state->savedFilters(), (QStringList{u"Gym"_s, u"Run"_s}));
  library.libraryView().source.set(u"pylo"_s, FilterMode::hide);
  library.libraryView().storage.set(u"device"_s, FilterMode::keep);
  save(u"Gym"_s);
  EXPECT_EQ(state->savedFilters(), (QStringList{u"Run"_s, u"Gym"_s}));
  save(u"   "_s);
  EXPECT_EQ(state->savedFilters().size(), 2) << "a blank name saves nothing";

  state->reset();
  EXPECT_FALSE(state->filterActive());
  state->applySaved(u"Gym"_s);
  EXPECT_EQ(toasts.last(), u"Applied “Gym”"_s);
  const SongView& view = library.libraryView();
  EXPECT_EQ(view.artist.value(u"Amy"_s), FilterMode::keep);
  EXPECT_EQ(view.album.value(u"Red"_s), FilterMode::keep);
  EXPECT_EQ(view.source.value(u"pylo"_s), FilterMode::hide) << "source entries come back too";
  EXPECT_EQ(view.storage.value(u"device"_s), FilterMode::keep) << "and storage entries";
  EXPECT_EQ(state->showSongsLabel(), u"Show 0 songs"_s) << "the app's own songs are left out";
}

TEST_F(FilterSheetTest, DeletingNeedsTheConfirmationAndAnOpenSheet) {
  state->cycleArtist(u"Amy"_s);
  save(u"Gym"_s);
  save(u"Run"_s);
  state->askDelete(u"Gym"_s);
  ASSERT_TRUE(pendingDelete);
  EXPECT_EQ(state->savedFilters().size(), 2) << "nothing before the answer";
  std::exchange(pendingDelete, nullptr)();
  EXPECT_EQ(state->savedFilters(), QStringList{u"Run"_s});
  EXPECT_EQ(toasts.last(), u"Deleted “Gym”"_s);

  state->askDelete(u"Run"_s);
  albumsTester.reset();
  state.reset();
  std::exchange(pendingDelete, nullptr)();
  EXPECT_EQ(library.savedFilters().size(), 1) << "a sheet closed meanwhile deletes nothing";
}

TEST_F(FilterSheetTest, ANameConfirmedAfterTheSheetClosedIsSavedWithoutAToast) {
  state->cycleArtist(u"Amy"_s);
  state->askSave();
  albumsTester.reset();
  state.reset();
  pendingName(u"Late"_s);
  EXPECT_EQ(library.savedFilters().size(), 1);
  EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(FilterSheetTest, ResetClearsEveryMapSourceAndStorageToo) {
  state->cycleAlbum(u"Blue"_s);
  state->cycleTag(tags.allTags().first());
  library.cycleFilter(library.libraryView().storage, u"cloud"_s);
  library.libraryView().source.set(u"pylo"_s, FilterMode::hide);
  state->reset();
  const SongView& view = library.libraryView();
  EXPECT_TRUE(view.album.isEmpty() && view.artist.isEmpty() && view.tag.isEmpty());
  EXPECT_TRUE(view.source.isEmpty());
  EXPECT_TRUE(view.storage.isEmpty());
  EXPECT_FALSE(state->filterActive());
}

}  // namespace
}  // namespace pylo
