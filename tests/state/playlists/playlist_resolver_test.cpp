#include "state/playlists/playlist_resolver.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/library_settings.h"
#include "state/library/track_memory.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

DeezerTrack hit(qint64 id, const QString& title, const QString& artist, qint64 durationMs = 0,
                const QString& preview = u"https://cdn.example/p.mp3"_s) {
  DeezerTrack track;
  track.id = id;
  track.title = title;
  track.artist = artist;
  track.durationMs = durationMs;
  track.preview = preview;
  track.art = u"https://cdn.example/c.jpg"_s;
  track.isrc = u"GB123"_s;
  return track;
}

ImportedSong row(const QString& title, const QString& artist = {}, qint64 durationMs = 0) {
  ImportedSong song;
  song.title = title;
  song.artist = artist;
  song.durationMs = durationMs;
  return song;
}

struct PickCase {
  std::string name;
  ImportedSong row;
  QList<DeezerTrack> candidates;
  std::optional<qint64> picked;
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class ResolverPickBest : public ::testing::TestWithParam<PickCase> {};

TEST_P(ResolverPickBest, ScoresTitleArtistAndLength) {
  const auto best = PlaylistResolver::pickBest(GetParam().row, GetParam().candidates);
  EXPECT_EQ(best ? std::optional<qint64>(best->id) : std::nullopt, GetParam().picked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolverPickBest,
    ::testing::Values(
        PickCase{"Equal", row(u"Song"_s, u"Band"_s), {hit(1, u"Song"_s, u"Band"_s)}, 1},
        PickCase{"CaseAndSpaces", row(u"  my   SONG "_s, u"the band"_s), {hit(1, u"My Song"_s, u"The  Band"_s)}, 1},
        PickCase{"NoPreviewSkipped", row(u"Song"_s, u"Band"_s), {hit(1, u"Song"_s, u"Band"_s, 0, {})}, std::nullopt},
        PickCase{"BracketedWordLiesWithin", row(u"Song"_s, u"Band"_s), {hit(1, u"Song (Live)"_s, u"Band"_s)}, 1},
        PickCase{"StartOfLongerWord", row(u"Love"_s), {hit(1, u"Lovely"_s, u"X"_s)}, std::nullopt},
        PickCase{"TitleAloneWithoutArtist", row(u"Song"_s), {hit(1, u"Song"_s, u"Anyone"_s)}, 1},
        PickCase{"WithinTitleAloneTooWeak", row(u"Song"_s), {hit(1, u"Song (Live)"_s, u"Anyone"_s)}, std::nullopt},
        PickCase{"OtherArtistNever", row(u"Song"_s, u"Band"_s, 200000), {hit(1, u"Song"_s, u"Other"_s, 202000)},
                 std::nullopt},
        PickCase{"ArtistWithin", row(u"Song"_s, u"Band"_s), {hit(1, u"Song"_s, u"Band feat. Guest"_s)}, 1},
        PickCase{"LengthBreaksTie", row(u"Song"_s, u"Band"_s, 200000),
                 {hit(1, u"Song"_s, u"Band"_s, 215000), hit(2, u"Song"_s, u"Band"_s, 201000)}, 2},
        PickCase{"FirstOfEqualScores", row(u"Song"_s, u"Band"_s),
                 {hit(1, u"Song"_s, u"Band"_s), hit(2, u"Song"_s, u"Band"_s)}, 1},
        PickCase{"NoTitleFit", row(u"Song"_s, u"Band"_s), {hit(1, u"Other"_s, u"Band"_s)}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Answers the resolver's searches from the test: a hit for every query naming a known title
// unless the query is set to fail.
struct FakeCatalogue {
  QStringList asked;
  QSet<QString> failing;  // titles whose queries fail
  QHash<QString, DeezerTrack> songs;  // by title

  QCoro::Task<std::optional<QList<DeezerTrack>>> answer(QString query) {
    asked << query;
    for (auto it = songs.cbegin(); it != songs.cend(); ++it) {
      if (!query.contains(it.key())) continue;
      if (failing.contains(it.key())) co_return std::nullopt;
      co_return QList<DeezerTrack>{*it};
    }
    co_return QList<DeezerTrack>{};
  }
};

class ResolverTest : public ::testing::Test {
 protected:
  ResolverTest() {
    resolver.setTimers(laneTimers);
    resolver.setSearch([this](QString query, int limit) {
      limits << limit;
      return catalogue.answer(std::move(query));
    });
  }

  // A playlist of placeholders "Song 0".."Song n-1" by Band, each known to the catalogue.
  qint64 playlistOf(int count, const QString& name = u"P"_s) {
    QStringList ids;
    MissingSongMap missing;
    for (int i = 0; i < count; ++i) {
      const QString id = newMissingId();
      MissingSong record;
      record.title = name + u" song "_s + QString::number(i);
      record.artist = u"Band"_s;
      ids << id;
      missing.append({id, record});
      catalogue.songs.insert(record.title, hit(100 + catalogue.songs.size(), record.title, u"Band"_s));
    }
    return playlists.createWithTracks(name, ids, missing).id;
  }

  int matched(qint64 playlistId) const {
    int count = 0;
    for (const QString& id : playlists.placeholdersIn(playlistId))
      if (playlists.missingFor(id) && playlists.missingFor(id)->deezer) ++count;
    return count;
  }

  // Lets every lane take its rest and go on, until nothing waits.
  void restAll() {
    test::settle();
    for (int i = 0; i < 1000 && laneTimers.fireNext(); ++i) test::settle();
  }

  Preferences prefs;
  LibrarySettings settings{prefs};
  test::ManualTimers saveTimers;
  test::ManualTimers laneTimers;
  PlaylistStore store{prefs};
  PlaylistsController playlists{store, settings, &saveTimers};
  TrackMemoryStore memoryStore{prefs};
  TrackMemory memory{memoryStore, &saveTimers};
  PlaylistResolver resolver{playlists, memory};
  FakeCatalogue catalogue;
  QList<int> limits;
};

QCoro::Task<> runFill(PlaylistResolver& resolver, qint64 id, bool& finished) {
  co_await resolver.fill(id);
  finished = true;
}

TEST_F(ResolverTest, SearchAsksFieldThenPlainQueries) {
  bool failedOnce = false;
  EXPECT_FALSE(test::await(resolver.search(row(u" Say \"hi\" "_s, u" A \"B\" "_s), [] { return false; },
                                           [&failedOnce] { failedOnce = true; })));
  EXPECT_EQ(catalogue.asked, QStringList({u"artist:\"A  B\" track:\"Say  hi\""_s, u"A  B  Say  hi"_s}));
  EXPECT_EQ(limits, QList<int>({5, 5}));
  EXPECT_FALSE(failedOnce) << "empty answers are no failure";

  catalogue.asked.clear();
  test::await(resolver.search(row(u"Alone"_s), [] { return false; }));
  EXPECT_EQ(catalogue.asked, QStringList({u"Alone"_s})) << "no artist: the plain query only";

  catalogue.asked.clear();
  EXPECT_FALSE(test::await(resolver.search(row(u"   "_s, u"A"_s), [] { return false; })));
  EXPECT_TRUE(catalogue.asked.isEmpty()) << "an empty title is never searched";
}

TEST_F(ResolverTest, FailedRequestRetriedOnceAfterFiveSeconds) {
  catalogue.songs.insert(u"Song"_s, hit(7, u"Song"_s, u"Band"_s));
  catalogue.failing.insert(u"Song"_s);
  bool ended = false;
  int failures = 0;
  std::optional<DeezerTrack> found;
  auto searching = [&]() -> QCoro::Task<> {
    found = co_await resolver.search(row(u"Song"_s, u"Band"_s), [] { return false; }, [&failures] { ++failures; });
    ended = true;
  };
  auto task = searching();
  test::settle();
  EXPECT_EQ(catalogue.asked.size(), 1);
  ASSERT_EQ(laneTimers.started(), (std::vector<std::chrono::milliseconds>{5000ms}));
  catalogue.failing.clear();
  laneTimers.fireNext();
  test::settle();
  EXPECT_TRUE(ended);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, 7);
  EXPECT_EQ(catalogue.asked.size(), 2) << "the same query again";
  EXPECT_EQ(failures, 0);
}

TEST_F(ResolverTest, FindOneTellsFailedFromNone) {
  const qint64 id = playlistOf(2);
  const QStringList keys = playlists.placeholdersIn(id);
  ASSERT_EQ(keys.size(), 2);
  catalogue.failing.insert(u"P song 0"_s);
  catalogue.songs.remove(u"P song 1"_s);

  PreviewLookup first = PreviewLookup::found;
  auto looking = [&]() -> QCoro::Task<> { first = co_await resolver.findOne(keys[0]); };
  auto task = looking();
  for (int i = 0; i < 4 && laneTimers.pending(); ++i) {
    laneTimers.fireNext();
    test::settle();
  }
  test::settle();
  EXPECT_EQ(first, PreviewLookup::failed) << "both queries stayed without an answer after their retries";
  EXPECT_EQ(catalogue.asked.size(), 4);
  EXPECT_EQ(test::await(resolver.findOne(keys[1])), PreviewLookup::none);
  EXPECT_EQ(test::await(resolver.findOne(u"missing:00000000000000000000000000000000"_s)), PreviewLookup::none);

  catalogue.failing.clear();
  EXPECT_EQ(test::await(resolver.findOne(keys[0])), PreviewLookup::found);
  ASSERT_TRUE(playlists.missingFor(keys[0])->deezer);
  const CatalogueMatch match = *playlists.missingFor(keys[0])->deezer;
  EXPECT_EQ(match.title, u"P song 0"_s);
  EXPECT_EQ(match.previewUrl, u"https://cdn.example/p.mp3"_s);
  EXPECT_TRUE(match.isrc.isEmpty()) << "the resolver does not vouch for an ISRC";
  const int asked = int(catalogue.asked.size());
  EXPECT_EQ(test::await(resolver.findOne(keys[0])), PreviewLookup::found);
  EXPECT_EQ(catalogue.asked.size(), asked) << "a match already there needs no request";
}

TEST_F(ResolverTest, AMatchForAPlaceholderRemovedWhileItWaitsIsDropped) {
  const qint64 id = playlistOf(1);
  const QString key = playlists.placeholdersIn(id).value(0);
  catalogue.failing.insert(u"P song 0"_s);
  PreviewLookup answer = PreviewLookup::found;
  auto looking = [&]() -> QCoro::Task<> { answer = co_await resolver.findOne(key); };
  auto task = looking();
  test::settle();
  ASSERT_EQ(laneTimers.pending(), 1) << "waiting to ask again";
  playlists.fillPlaceholders({{key, u"local|/music/a.flac"_s}});
  EXPECT_FALSE(playlists.missingFor(key)) << "the song arrived in the library meanwhile";
  catalogue.failing.clear();
  laneTimers.fireNext();
  test::settle();
  EXPECT_EQ(answer, PreviewLookup::none);
  EXPECT_FALSE(playlists.missingFor(key));
}

TEST_F(ResolverTest, FillRunsThreeLanesThatRestAfterEverySong) {
  const qint64 id = playlistOf(7);
  QList<std::pair<int, int>> progress;
  QObject::connect(&resolver, &PlaylistResolver::changed, [&] { progress.append({resolver.done(), resolver.found()}); });
  bool finished = false;
  auto task = runFill(resolver, id, finished);
  test::settle();
  EXPECT_EQ(resolver.activePlaylistId(), id);
  EXPECT_EQ(resolver.total(), 7);
  EXPECT_EQ(resolver.done(), 3) << "one song per lane, then a rest";
  EXPECT_EQ(laneTimers.pending(), 3);
  EXPECT_EQ(laneTimers.started(), (std::vector<std::chrono::milliseconds>{150ms, 150ms, 150ms}));
  EXPECT_EQ(matched(id), 3);

  laneTimers.fireNext();
  test::settle();
  EXPECT_EQ(resolver.done(), 4);
  restAll();
  EXPECT_TRUE(finished);
  EXPECT_EQ(resolver.done(), 7);
  EXPECT_EQ(resolver.found(), 7);
  EXPECT_FALSE(resolver.activePlaylistId());
  EXPECT_FALSE(resolver.running());
  EXPECT_EQ(matched(id), 7);
  EXPECT_EQ(progress.back(), std::make_pair(7, 7));

  // A second run finds nothing left to do, and says so.
  QList<std::optional<qint64>> active;
  QObject::connect(&resolver, &PlaylistResolver::changed, [&] { active.append(resolver.activePlaylistId()); });
  finished = false;
  auto again = runFill(resolver, id, finished);
  restAll();
  EXPECT_TRUE(finished);
  EXPECT_EQ(resolver.total(), 0);
  EXPECT_EQ(active, (QList<std::optional<qint64>>{id, std::nullopt}));
}

TEST_F(ResolverTest, APlaceholderFilledDuringTheRunCountsAsDoneWithoutASearch) {
  const qint64 id = playlistOf(4);
  const QString last = playlists.placeholdersIn(id).value(3);
  bool finished = false;
  auto task = runFill(resolver, id, finished);
  test::settle();
  playlists.fillPlaceholders({{last, u"local|/music/b.flac"_s}});
  const int asked = int(catalogue.asked.size());
  restAll();
  EXPECT_TRUE(finished);
  EXPECT_EQ(resolver.done(), 4);
  EXPECT_EQ(resolver.found(), 3);
  EXPECT_EQ(catalogue.asked.size(), asked) << "nothing asked for the filled one";
}

TEST_F(ResolverTest, CancelStopsAfterTheSongsInHand) {
  const qint64 id = playlistOf(9);
  bool finished = false;
  auto task = runFill(resolver, id, finished);
  test::settle();
  resolver.cancel();
  EXPECT_TRUE(resolver.stopping());
  restAll();
  EXPECT_TRUE(finished);
  EXPECT_EQ(resolver.done(), 3);
  EXPECT_EQ(matched(id), 3) << "matches so far are kept";
  EXPECT_FALSE(resolver.stopping());
}

TEST_F(ResolverTest, OnlyTheNewestWaitingRequestRuns) {
  const qint64 a = playlistOf(6, u"A"_s);
  const qint64 b = playlistOf(2, u"B"_s);
  const qint64 c = playlistOf(2, u"C"_s);
  const qint64 d = playlistOf(2, u"D"_s);
  bool doneA = false, doneB = false, doneC = false, doneD = false;
  auto runA = runFill(resolver, a, doneA);
  test::settle();
  auto runB = runFill(resolver, b, doneB);
  auto runC = runFill(resolver, c, doneC);
  auto runD = runFill(resolver, d, doneD);
  EXPECT_EQ(resolver.queuedPlaylistId(), d);
  EXPECT_TRUE(resolver.stopping());
  EXPECT_EQ(resolver.activePlaylistId(), a);
  restAll();
  EXPECT_TRUE(doneA && doneB && doneC && doneD);
  EXPECT_EQ(matched(a), 3) << "A stopped after the songs its lanes held";
  EXPECT_EQ(matched(b), 0);
  EXPECT_EQ(matched(c), 0);
  EXPECT_EQ(matched(d), 2);
  EXPECT_FALSE(resolver.queuedPlaylistId());
}

TEST_F(ResolverTest, DeletingThePlaylistStopsItsRun) {
  const qint64 id = playlistOf(9);
  const qint64 other = playlistOf(1, u"Other"_s);
  bool finished = false;
  auto task = runFill(resolver, id, finished);
  test::settle();
  playlists.remove(id);
  restAll();
  EXPECT_TRUE(finished);
  EXPECT_EQ(resolver.done(), 4) << "the lane that went on saw the playlist gone and stopped the run";
  EXPECT_FALSE(resolver.activePlaylistId());
  EXPECT_EQ(matched(other), 0);
}

TEST_F(ResolverTest, SaveOneAppendsTheFirstHitAndRunsOneAtATime) {
  const qint64 target = playlists.create(u"Radio"_s).id;
  catalogue.songs.insert(u"Heard"_s, hit(55, u"Heard"_s, u"Singer"_s));
  catalogue.failing.insert(u"Heard"_s);
  std::optional<Track> saved;
  auto saving = [&]() -> QCoro::Task<> {
    saved = co_await resolver.saveOne({row(u"Nothing here"_s), row(u"Heard"_s, u"Singer"_s)}, u"first"_s, target);
  };
  auto task = saving();
  test::settle();
  EXPECT_EQ(resolver.savingKey(), u"first"_s);
  EXPECT_FALSE(test::await(resolver.saveOne({row(u"Heard"_s)}, u"second"_s, target)));
  EXPECT_EQ(resolver.savingKey(), u"first"_s);
  catalogue.failing.clear();
  restAll();
  EXPECT_FALSE(resolver.savingKey());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->id, u"deezer|55"_s);
  EXPECT_EQ(saved->sourceId, u"deezer"_s);
  EXPECT_EQ(saved->durationMs, 30000);
  EXPECT_EQ(playlists.byId(target)->ids, QStringList({u"deezer|55"_s}));
  EXPECT_FALSE(test::await(resolver.saveOne({}, u"x"_s, target)));
}

TEST(ResolverPreview, FreshAddressOnlyWhenTheStoredOneExpires) {
  test::FakeHttpServer server([](const test::HttpRequest& r) {
    if (r.path == "/track/5")
      return test::HttpResponse{200, "application/json", R"({"id":5,"title":"t","preview":"https://cdn.example/new"})"};
    return test::HttpResponse{404, "text/plain", ""};
  });
  Preferences prefs;
  LibrarySettings settings{prefs};
  test::ManualTimers timers;
  PlaylistStore store{prefs};
  PlaylistsController playlists{store, settings, &timers};
  TrackMemoryStore memoryStore{prefs};
  TrackMemory memory{memoryStore, &timers};
  DeezerApi::Options options;
  options.addresses.api = server.baseUrl();
  PlaylistResolver resolver{playlists, memory, options};
  resolver.nowSecs = [] { return qint64(1000); };

  const QString valid = u"https://cdn.example/old?hdnea=exp=1061~acl=x"_s;
  EXPECT_EQ(test::await(resolver.previewUri(CatalogueMatch{5, u"t"_s, {}, valid})), valid);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(test::await(resolver.previewUri(CatalogueMatch{5, u"t"_s, {}, u"https://cdn.example/old?exp=1060"_s})),
            u"https://cdn.example/new"_s);
  EXPECT_EQ(test::await(resolver.previewUri(CatalogueMatch{6, u"t"_s, {}, u"https://cdn.example/kept"_s})),
            u"https://cdn.example/kept"_s)
      << "no fresh one: the stored address";
  EXPECT_FALSE(test::await(resolver.previewUri(CatalogueMatch{0, u"t"_s})));
}

}  // namespace
}  // namespace pylo
