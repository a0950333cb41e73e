#include "ui/home/picker_state.h"

#include <gtest/gtest.h>

#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Five songs by title A to E; the playlist "Mix" holds B.
class PickerStateTest : public testing::Test {
 protected:
  void SetUp() override {
    await(store.setMusicFolders({u"/m"_s}));
    for (const QString& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
      source.onDisk.append(fileSong(u"/m/"_s + title + u".mp3"_s, title, u"Artist"_s));
    source.cached = source.onDisk;
    source.loadScanned = true;
    await(library.init());
    library.setSortKey(SortKey::title, &library.pickerView());
    mix = playlists.createWithTracks(u"Mix"_s, {idOf(u"B"_s)}).id;
  }

  std::unique_ptr<PickerState> make(qint64 id) {
    PickerState::Ports ports{library, favorites, playlists, [this](const QString& message, std::function<void()> undo) {
                               toasts.append(message);
                               this->undo = std::move(undo);
                             }};
    return std::make_unique<PickerState>(std::move(ports), id);
  }

  QString idOf(const QString& title) const { return u"local|/m/"_s + title + u".mp3"_s; }

  QStringList mixTitles() const {
    QStringList titles;
    const std::optional<Playlist> playlist = playlists.byId(mix);
    for (const QString& id : playlist->ids) titles.append(library.byId().value(id)->title);
    return titles;
  }

  Preferences prefs;
  SettingsStore store{prefs};
  FakeLibrarySource source;
  LibraryController library{store, source, true};
  FavoritesStore favoritesStore{prefs, u"likedIds"_s, u"likedSnapshots"_s};
  FavoritesController favorites{favoritesStore};
  PlaylistStore playlistStore{prefs};
  PlaylistsController playlists{playlistStore, store};
  qint64 mix = 0;
  QStringList toasts;
  std::function<void()> undo;
};

TEST_F(PickerStateTest, ATapAddsASongAndASongInThePlaylistAsksFirst) {
  const auto picker = make(mix);
  EXPECT_EQ(picker->title(), u"Add to Mix"_s);
  EXPECT_EQ(picker->songs()->count(), 5);
  EXPECT_TRUE(picker->songs()->in(1));
  EXPECT_EQ(picker->leadingLabel(), u"Add all 4"_s);
  EXPECT_TRUE(picker->tap(0));
  EXPECT_EQ(mixTitles(), (QStringList{u"B"_s, u"A"_s}));
  EXPECT_FALSE(picker->tap(1)) << "B is on the list: the page asks before adding it again";
  EXPECT_EQ(picker->alreadyBody(1), u"\u201cB\u201d is already on the list. Add it again anyway?"_s);
  picker->addAgain(1);
  EXPECT_EQ(mixTitles(), (QStringList{u"B"_s, u"A"_s, u"B"_s}));
}

TEST_F(PickerStateTest, AddAllAppendsOnlyWhatIsMissingInTheShownOrderAndUndoTakesItOut) {
  const auto picker = make(mix);
  picker->addAll();
  EXPECT_EQ(mixTitles(), (QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s, u"E"_s}));
  EXPECT_EQ(toasts, QStringList{u"Added 4 songs to Mix"_s});
  EXPECT_EQ(picker->leading(), u"allIn"_s);
  EXPECT_EQ(picker->leadingLabel(), u"All 5 added"_s);
  ASSERT_TRUE(undo);
  undo();
  EXPECT_EQ(mixTitles(), QStringList{u"B"_s});
}

TEST_F(PickerStateTest, ASearchNarrowsTheListAndSpacesAloneCountAsNone) {
  const auto picker = make(mix);
  picker->setSearch(u"   "_s);
  EXPECT_EQ(picker->songs()->count(), 5);
  picker->setSearch(u"B"_s);
  ASSERT_EQ(picker->songs()->count(), 1);
  EXPECT_EQ(picker->leadingLabel(), u"All 1 added"_s);
  picker->setSearch(u"nothing like it"_s);
  EXPECT_EQ(picker->body(), u"empty"_s);
  EXPECT_EQ(picker->leading(), QString());
}

TEST_F(PickerStateTest, InLikedModeATapLikesOrUnlikesAndLikeAllCanBeUndone) {
  const auto picker = make(Playlist::likedId);
  EXPECT_EQ(picker->title(), u"Add to Liked songs"_s);
  EXPECT_TRUE(picker->tap(2));
  EXPECT_TRUE(favorites.isLiked(idOf(u"C"_s)));
  EXPECT_TRUE(picker->songs()->in(2));
  EXPECT_TRUE(picker->tap(2));
  EXPECT_FALSE(favorites.isLiked(idOf(u"C"_s)));
  picker->addAll();
  EXPECT_EQ(favorites.count(), 5);
  EXPECT_EQ(toasts, QStringList{u"Liked 5 songs"_s});
  undo();
  EXPECT_EQ(favorites.count(), 0);
}

TEST_F(PickerStateTest, APlaylistThatIsGoneDrawsNothing) {
  const auto picker = make(4242);
  EXPECT_FALSE(picker->valid());
  EXPECT_EQ(picker->songs()->count(), 0);
}

}  // namespace
}  // namespace pylo
