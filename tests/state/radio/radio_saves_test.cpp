#include "state/radio/radio_saves.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/library_settings.h"
#include "core/stores/radio_store.h"
#include "state/library/track_memory.h"
#include "state/playlists/playlist_resolver.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "state/radio/radio_controller.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A library of one song, a catalogue that knows one other, and a station saying what it plays.
class RadioSavesTest : public ::testing::Test {
 protected:
  Preferences prefs;
  LibrarySettings settings{prefs};
  test::ManualTimers timers;
  PlaylistStore playlistStore{prefs};
  PlaylistsController playlists{playlistStore, settings, &timers};
  TrackMemoryStore memoryStore{prefs};
  TrackMemory memory{memoryStore, &timers};
  PlaylistResolver resolver{playlists, memory};
  RadioStore radioStore{prefs};
  RadioBrowser browser{RadioBrowser::Options{}};
  RadioController radio{radioStore, browser};
  TrackPtr local = std::make_shared<const Track>([] {
    Track t;
    t.id = u"/music/tune.flac"_s;
    t.title = u"Tune"_s;
    t.artist = u"Band"_s;
    return t;
  }());
  QStringList asked;
  QStringList lookedFor;

  RadioSavesTest() {
    resolver.setSearch([this](QString query, int) -> QCoro::Task<std::optional<QList<DeezerTrack>>> {
      asked << query;
      if (!query.contains(u"Faraway"_s)) co_return QList<DeezerTrack>{};
      DeezerTrack hit;
      hit.id = 7;
      hit.title = u"Faraway"_s;
      hit.artist = u"Singer"_s;
      hit.preview = u"https://cdn.example/p.mp3"_s;
      co_return QList<DeezerTrack>{hit};
    });
  }

  HeardSave save(const QString& title, bool previous = false) {
    radio.setIcyTitle(u"StreamTitle='"_s + title + u"';"_s);
    RadioSavesInputs in;
    in.radio = &radio;
    in.playlists = &playlists;
    in.resolver = &resolver;
    in.settings = &settings;
    in.memory = &memory;
    in.libraryTracks = [this] { return TrackList{local}; };
    in.trackFor = [this](const QString& id) { return id == local->id ? local : memory.get(id); };
    in.playlistName = u"Heard on radio"_s;
    in.looking = [this](const QString& line) { lookedFor << line; };
    return test::await(saveHeard(std::move(in), previous));
  }
  QStringList saved() { return playlists.byId(*settings.radioSavesPlaylistId())->ids; }
};

TEST_F(RadioSavesTest, ALibrarySongIsSavedOnceWithoutTheCatalogue) {
  const HeardSave first = save(u"Band - Tune"_s);
  EXPECT_EQ(first.outcome, HeardOutcome::saved);
  EXPECT_EQ(first.title, u"Tune"_s);
  EXPECT_EQ(first.playlist, u"Heard on radio"_s);
  ASSERT_TRUE(settings.radioSavesPlaylistId());
  EXPECT_EQ(first.playlistId, *settings.radioSavesPlaylistId());
  EXPECT_EQ(saved(), QStringList{local->id});
  EXPECT_EQ(save(u"Band - Tune"_s).outcome, HeardOutcome::alreadySaved);
  EXPECT_EQ(saved().size(), 1);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(lookedFor.isEmpty());
}

TEST_F(RadioSavesTest, ACatalogueSongIsLookedForOnceAndKeptByItsKey) {
  const HeardSave first = save(u"Singer - Faraway"_s);
  EXPECT_EQ(first.outcome, HeardOutcome::saved);
  EXPECT_EQ(first.title, u"Faraway"_s);
  EXPECT_EQ(lookedFor, QStringList{u"Singer - Faraway"_s});
  EXPECT_EQ(saved(), QStringList{u"deezer|7"_s});
  const qsizetype searches = asked.size();
  EXPECT_EQ(save(u"Singer - Faraway"_s).outcome, HeardOutcome::alreadySaved);
  EXPECT_EQ(asked.size(), searches);
  EXPECT_EQ(save(u"Nobody - Unknown"_s).outcome, HeardOutcome::notFound);
  EXPECT_EQ(saved().size(), 1);
}

TEST_F(RadioSavesTest, ADeletedPlaylistIsMadeAgain) {
  save(u"Band - Tune"_s);
  const qint64 old = *settings.radioSavesPlaylistId();
  playlists.remove(old);
  EXPECT_EQ(save(u"Band - Tune"_s).outcome, HeardOutcome::saved);
  EXPECT_NE(*settings.radioSavesPlaylistId(), old);
  EXPECT_EQ(saved(), QStringList{local->id});
}

TEST_F(RadioSavesTest, NoTitleSavesNothing) {
  EXPECT_EQ(save({}).outcome, HeardOutcome::noTitle);
  // The station changed: nothing came before the title now on air.
  EXPECT_EQ(save(u"Band - Tune"_s, true).outcome, HeardOutcome::nothingBefore);
  EXPECT_FALSE(settings.radioSavesPlaylistId());
}

}  // namespace
}  // namespace pylo
