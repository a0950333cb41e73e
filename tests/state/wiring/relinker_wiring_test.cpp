#include "state/wiring/relinker_wiring.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "domain/playlists/import_match.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/playlists/playlist_relinker.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/listener_stores.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

ImportedSong row(const QString& path, const QString& title, const QString& artist) {
  ImportedSong song;
  song.title = title;
  song.artist = artist;
  song.path = path;
  return song;
}

// An imported list names two songs of a folder the library does not hold yet; once the folder
// is moved under the music folder and scanned, its placeholders become the library's songs.
TEST(RelinkerWiringTest, PlaceholdersHealWhenTheirSongsArriveAfterAFolderMove) {
  QTemporaryDir dir;
  Preferences prefs;
  SettingsStore settings{prefs};
  test::await(settings.setMusicFolders({u"/m"_s}));
  test::FakeLibrarySource source;
  test::ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  const auto stores = ListenerStores::wire(prefs);
  wirePlaylists(*stores, settings, dir.path());
  PlaylistsController& playlists = *stores->playlists;
  const auto relinker = wireRelinker(library, playlists, *stores->trackMemory, settings);
  QStringList announced;
  relinker->announce = [&](const QString& text) { announced.append(text); };

  source.onDisk = {test::fileSong(u"/m/a.mp3"_s, u"A"_s, u"Zed"_s)};
  source.cached = source.onDisk;
  source.loadScanned = true;
  test::await(library.init());
  ImportedPlaylist file;
  file.songs = {row(u"/m/a.mp3"_s, u"A"_s, u"Zed"_s), row(u"/old/b.mp3"_s, u"B"_s, u"Amy"_s),
                row(u"/old/c.mp3"_s, u"C"_s, u"Amy"_s)};
  const ImportPlan plan = planImport(file, library.tracks());
  ASSERT_EQ(plan.matched, 1);
  const qint64 id = playlists.createWithTracks(u"Moved"_s, plan.ids, plan.missing).id;

  source.onDisk << test::fileSong(u"/m/moved/b.mp3"_s, u"B"_s, u"Amy"_s)
                << test::fileSong(u"/m/moved/c.mp3"_s, u"C"_s, u"Amy"_s);
  test::await(library.rescan());
  test::settle();

  EXPECT_EQ(playlists.byId(id)->ids,
            (QStringList{u"local|/m/a.mp3"_s, u"local|/m/moved/b.mp3"_s, u"local|/m/moved/c.mp3"_s}));
  EXPECT_TRUE(playlists.placeholders().isEmpty());
  EXPECT_EQ(announced, (QStringList{u"2 songs from \u201CMoved\u201D are here now"_s}));
}

}  // namespace
}  // namespace pylo
