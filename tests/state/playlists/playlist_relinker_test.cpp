#include "state/playlists/playlist_relinker.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "core/stores/settings_store.h"
#include "state/playlists/playlists_fixture.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& id, const QString& title, qint64 durationMs = 200000) {
  Track track;
  track.id = id;
  track.ref = u"/m/"_s + id + u".mp3"_s;
  track.title = title;
  track.artist = u"Artist"_s;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

MissingSongMap wanted(const QStringList& titles) {
  MissingSongMap map;
  for (const QString& title : titles)
    map.append({newMissingId(), MissingSong{.title = title, .artist = u"Artist"_s, .durationMs = 200000}});
  return map;
}

QStringList idsOf(const MissingSongMap& map) {
  QStringList ids;
  for (const auto& entry : map) ids.append(entry.first);
  return ids;
}

class PlaylistRelinkerTest : public test::PlaylistsTest {
 protected:
  // The matcher's calls: each is held until the test lets it go when `hold` is set.
  static QCoro::Task<MissingMatches> heldMatch(PlaylistRelinkerTest* test, MissingSongMap placeholders,
                                               TrackList changed, TrackList all) {
    test->matched.append(changed);
    if (test->hold) {
      const Completion<bool> gate = test->gate;
      co_await gate;
    }
    co_return matchMissingSongs(placeholders, changed, all);
  }

  RelinkerHooks hooks() {
    RelinkerHooks out;
    out.libraryTracks = [this] { return library; };
    out.libraryIdle = [this] { return idle; };
    out.playlistIds = [this] {
      PlaylistEntries entries;
      for (const Playlist& playlist : controller->playlists()) entries.insert(playlist.id, playlist.ids);
      return entries;
    };
    out.setTracks = [this](qint64 id, const QStringList& ids) { controller->setTracks(id, ids); };
    out.placeholders = [this] { return controller->placeholders(); };
    out.fillPlaceholders = [this](const MissingMatches& fills) { return controller->fillPlaceholders(fills); };
    out.playlistName = [this](qint64 id) -> std::optional<QString> {
      const auto playlist = controller->byId(id);
      return playlist ? std::optional(playlist->name) : std::nullopt;
    };
    out.matchMissing = [this](MissingSongMap placeholders, TrackList changed, TrackList all) {
      return heldMatch(this, std::move(placeholders), std::move(changed), std::move(all));
    };
    return out;
  }

  std::unique_ptr<PlaylistRelinker> makeRelinker() {
    auto made = std::make_unique<PlaylistRelinker>(hooks(), prefsStore);
    made->announce = [this](const QString& text) { announced.append(text); };
    return made;
  }

  void release() {
    std::exchange(gate, {}).complete(true);
    test::settle();
  }

  SettingsStore prefsStore{prefs};
  TrackList library = {song(u"a"_s, u"Song A"_s)};
  bool idle = true;
  bool hold = false;
  Completion<bool> gate;
  QList<TrackList> matched;
  QStringList announced;
  std::unique_ptr<PlaylistRelinker> relinker = makeRelinker();
};

TEST_F(PlaylistRelinkerTest, APlaceholderIsFilledOnceTheLibraryGainsASureMatch) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  const qint64 id = controller->createWithTracks(u"Road"_s, {u"a"_s, missing[0].first}, missing).id;
  relinker->libraryChanged();
  EXPECT_EQ(entries(id), (QStringList{u"a"_s, missing[0].first}));
  QSignalSpy told(relinker.get(), &PlaylistRelinker::changed);
  library.append(song(u"b"_s, u"Song B"_s));
  relinker->libraryChanged();
  EXPECT_EQ(entries(id), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(matched.last().size(), 1);  // only the new song was matched
  EXPECT_EQ(announced, (QStringList{u"1 song from \u201CRoad\u201D is here now"_s}));
  EXPECT_EQ(told.count(), 1);
}

TEST_F(PlaylistRelinkerTest, ARenamedTitleMakesAChangedSongThatCanFillAPlaceholder) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  const qint64 id = controller->createWithTracks(u"Road"_s, {missing[0].first}, missing).id;
  library.append(song(u"b"_s, u"Song Bee"_s));
  relinker->libraryChanged();
  EXPECT_EQ(entries(id), idsOf(missing));
  library = {library[0], song(u"b"_s, u"Song B"_s)};
  relinker->libraryChanged();
  EXPECT_EQ(entries(id), (QStringList{u"b"_s}));
}

TEST_F(PlaylistRelinkerTest, TheAnnouncementCountsOnePlaylistByNameAndSeveralTogether) {
  const MissingSongMap three = wanted({u"B1"_s, u"B2"_s, u"B3"_s});
  controller->createWithTracks(u"Road"_s, idsOf(three), three);
  relinker->libraryChanged();
  library << song(u"b1"_s, u"B1"_s) << song(u"b2"_s, u"B2"_s) << song(u"b3"_s, u"B3"_s);
  relinker->libraryChanged();
  const MissingSongMap first = wanted({u"C1"_s}), second = wanted({u"C2"_s});
  controller->createWithTracks(u"One"_s, idsOf(first), first);
  controller->createWithTracks(u"Two"_s, idsOf(second), second);
  library << song(u"c1"_s, u"C1"_s) << song(u"c2"_s, u"C2"_s);
  relinker->libraryChanged();
  EXPECT_EQ(announced, (QStringList{u"3 songs from \u201CRoad\u201D are here now"_s,
                                    u"2 songs from your playlists are here now"_s}));
}

TEST_F(PlaylistRelinkerTest, ASongAmbiguousInTheWholeLibraryLeavesThePlaceholder) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  const qint64 id = controller->createWithTracks(u"Road"_s, idsOf(missing), missing).id;
  library.append(song(u"far"_s, u"Song B"_s, 230000));  // too long to match at all
  relinker->libraryChanged();
  library.append(song(u"b"_s, u"Song B"_s));
  relinker->libraryChanged();
  EXPECT_EQ(matched.last().size(), 1);
  EXPECT_EQ(entries(id), idsOf(missing));
  EXPECT_TRUE(announced.isEmpty());
}

TEST_F(PlaylistRelinkerTest, NothingRunsWhileTheLibraryIsBusyOrUnchanged) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  const qint64 id = controller->createWithTracks(u"Road"_s, idsOf(missing), missing).id;
  idle = false;
  library.append(song(u"b"_s, u"Song B"_s));
  relinker->libraryChanged();
  EXPECT_TRUE(matched.isEmpty());
  EXPECT_EQ(entries(id), idsOf(missing));
  idle = true;
  relinker->libraryChanged();
  relinker->libraryChanged();  // the same list: no second match
  EXPECT_EQ(matched.size(), 1);
  EXPECT_EQ(entries(id), (QStringList{u"b"_s}));
}

TEST_F(PlaylistRelinkerTest, AChangeDuringAPassRunsOnceThePassEnds) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  const qint64 id = controller->createWithTracks(u"Road"_s, idsOf(missing), missing).id;
  hold = true;
  relinker->libraryChanged();
  library.append(song(u"b"_s, u"Song B"_s));
  relinker->libraryChanged();
  relinker->libraryChanged();
  ASSERT_EQ(matched.size(), 1);
  release();
  ASSERT_EQ(matched.size(), 2);
  EXPECT_EQ(matched.last(), TrackList{library.last()});
  release();
  EXPECT_EQ(entries(id), (QStringList{u"b"_s}));
  EXPECT_EQ(announced.size(), 1);
}

TEST_F(PlaylistRelinkerTest, DisposingMidPassEndsItWithoutEffects) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  const qint64 id = controller->createWithTracks(u"Road"_s, idsOf(missing), missing).id;
  library.append(song(u"b"_s, u"Song B"_s));
  hold = true;
  relinker->libraryChanged();
  QSignalSpy told(relinker.get(), &PlaylistRelinker::changed);
  relinker->dispose();
  release();
  EXPECT_EQ(entries(id), idsOf(missing));
  EXPECT_TRUE(announced.isEmpty());
  EXPECT_EQ(told.count(), 0);
  relinker->libraryChanged();
  EXPECT_EQ(matched.size(), 1);
}

TEST_F(PlaylistRelinkerTest, FromThreeHundredSongsTheMatchingLeavesTheUiThread) {
  const MissingSongMap missing = wanted({u"Song B"_s});
  for (const qsizetype size : {kMatchOffUiFrom - 1, kMatchOffUiFrom}) {
    TrackList all;
    for (qsizetype i = 1; i < size; ++i) all.append(song(u"s%1"_s.arg(i), u"Other %1"_s.arg(i)));
    all.append(song(u"b"_s, u"Song B"_s));
    QCoro::Task<MissingMatches> matching = matchMissingInBackground(missing, {all.last()}, all);
    EXPECT_EQ(matching.isReady(), size < kMatchOffUiFrom) << size;
    EXPECT_EQ(test::await(std::move(matching)), (MissingMatches{{missing[0].first, u"b"_s}})) << size;
  }
}

TEST_F(PlaylistRelinkerTest, LeftBehindSongsOfDeletedPlaylistsGoWithTheirStandIns) {
  const qint64 kept = controller->create(u"Kept"_s).id;
  const qint64 gone = controller->create(u"Gone"_s).id;
  const LeftBehindList entries = {{kept, 0, SongRef{u"s1"_s, u"T"_s, u"A"_s, 1}, true},
                                  {gone, 3, SongRef{u"s2"_s, u"U"_s, u"A"_s, 1}, true},
                                  {kept, 1, SongRef{u"s3"_s, u"V"_s, u"A"_s, 1}, true}};
  test::await(prefsStore.setPlaylistsLeftBehind(leftBehindJson(entries)));
  test::await(prefsStore.setPlaylistsStandIns(
      standInsJson({{entries[1].key(), u"cloud|2"_s}, {entries[2].key(), u"cloud|3"_s}})));
  test::await(prefsStore.setAutoSyncHeld(5));
  relinker = makeRelinker();
  QSignalSpy told(relinker.get(), &PlaylistRelinker::changed);
  controller->remove(gone);
  relinker->playlistsChanged();
  test::settle();
  const LeftBehindList left = {entries[0], entries[2]};
  EXPECT_EQ(relinker->leftBehind(), left);
  EXPECT_EQ(leftBehindFromJson(prefsStore.playlistsLeftBehind()), left);
  EXPECT_EQ(standInsFromJson(prefsStore.playlistsStandIns()), (StandIns{{entries[2].key(), u"cloud|3"_s}}));
  EXPECT_EQ(prefsStore.autoSyncHeld(), 1);  // one held song without a stand-in
  EXPECT_EQ(told.count(), 1);
  // Lowered, never raised.
  test::await(prefsStore.setAutoSyncHeld(0));
  controller->remove(kept);
  relinker->playlistsChanged();
  test::settle();
  EXPECT_FALSE(prefsStore.playlistsLeftBehind());
  EXPECT_FALSE(prefsStore.playlistsStandIns());
  EXPECT_EQ(prefsStore.autoSyncHeld(), 0);
}

}  // namespace
}  // namespace pylo
