#include "state/wiring/listener_stores.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <QFile>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/track_fixtures.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::sourceTrack;

TEST(ListenerStoresTest, OldEpisodeLikesAreReHomedAtStart) {
  Preferences prefs;
  test::await(prefs.setStringList(u"likedIds"_s, {u"podcast|e"_s, u"local|a"_s, u"radio|k"_s}));
  test::await(prefs.setString(u"likedSnapshots"_s, uR"({"podcast|e":{"i":"podcast|e","s":"podcast","r":"e","t":"E"},)"
                                                   uR"("radio|k":{"i":"radio|k","s":"radio","r":"http://k","t":"K"}})"_s));
  const auto stores = ListenerStores::wire(prefs);
  EXPECT_EQ(stores->favorites->ids(), (QStringList{u"local|a"_s, u"radio|k"_s}))
      << "station likes wait for the radio favourites";
  EXPECT_EQ(stores->episodeFavorites->ids(), QStringList{u"podcast|e"_s});
  EXPECT_FALSE(stores->favorites->refuses(u"local"_s));
  EXPECT_TRUE(stores->favorites->refuses(u"radio"_s));
  EXPECT_TRUE(stores->favorites->refuses(u"podcast"_s));
  EXPECT_FALSE(stores->episodeFavorites->refuses(u"podcast"_s));
}

TEST(ListenerStoresTest, TheTrackMemoryKeepsWhatOnlyAPinOrALikeRefersTo) {
  Preferences prefs;
  const auto stores = ListenerStores::wire(prefs);
  const TrackPtr pinned = sourceTrack(u"jellyfin|pinned"_s, u"jellyfin"_s);
  const TrackPtr liked = sourceTrack(u"drive|liked"_s, u"drive"_s);
  stores->pins->toggle(PinKind::song, pinned->id);
  stores->favorites->toggle(liked->id, *liked);
  stores->trackMemory->rememberAll({pinned, liked});
  for (int i = 0; i < 1000; ++i) stores->trackMemory->remember(sourceTrack(u"jellyfin|%1"_s.arg(i), u"jellyfin"_s));
  EXPECT_NE(stores->trackMemory->get(pinned->id), nullptr);
  EXPECT_NE(stores->trackMemory->get(liked->id), nullptr);
  EXPECT_EQ(stores->trackMemory->size(), 402);
}

// A quit right after a change: the marks and the remembered songs wait 3 s before they are
// written, so the quit must write them itself.
TEST(ListenerStoresTest, AQuitWithinTheDebounceLosesNoChange) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"preferences.json"_s);
  {
    Preferences prefs(path);
    ASSERT_TRUE(test::await(prefs.load()));
    const auto stores = ListenerStores::wire(prefs);
    stores->marks->noteResume(u"local|a"_s, 90000);
    stores->trackMemory->remember(sourceTrack(u"drive|x"_s, u"drive"_s));
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    EXPECT_TRUE(onDisk.contains(R"(\"r\":90000)")) << onDisk.constData();
    EXPECT_TRUE(onDisk.contains(R"(drive|x)")) << onDisk.constData();
  }
  Preferences reopened(path);
  ASSERT_TRUE(test::await(reopened.load()));
  const auto stores = ListenerStores::wire(reopened);
  EXPECT_EQ(stores->marks->forTrack(u"local|a"_s).resumeMs, 90000);
  EXPECT_NE(stores->trackMemory->get(u"drive|x"_s), nullptr);
}

TEST(ListenerStoresTest, PlaylistsKeepTheirSongsRememberedAndAreWrittenAtQuit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"preferences.json"_s);
  Preferences prefs(path);
  ASSERT_TRUE(test::await(prefs.load()));
  SettingsStore settings(prefs);
  const auto stores = ListenerStores::wire(prefs);
  wirePlaylists(*stores, settings, dir.path());
  EXPECT_EQ(stores->playlists->coversFolder, dir.filePath(u"covers"_s));
  const TrackPtr held = sourceTrack(u"jellyfin|held"_s, u"jellyfin"_s);
  stores->playlists->createWithTracks(u"P"_s, {held->id});
  stores->trackMemory->remember(held);
  for (int i = 0; i < 1000; ++i) stores->trackMemory->remember(sourceTrack(u"jellyfin|%1"_s.arg(i), u"jellyfin"_s));
  EXPECT_NE(stores->trackMemory->get(held->id), nullptr);
  ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains(R"(\"name\":\"P\")"));
}

TEST(ListenerStoresTest, ThePlayCountsAreSealedInAWorkerAndWrittenAtQuit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"preferences.json"_s);
  {
    Preferences prefs(path);
    ASSERT_TRUE(test::await(prefs.load()));
    const auto stores = ListenerStores::wire(prefs);
    ASSERT_TRUE(stores->statsStore->sealInBackground);
    const std::optional<SealedStats> sealed =
        test::await(stores->statsStore->sealInBackground({{u"a"_s, 2}}, {}, stores->statsStore->salt()));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->playCounts, sealPlayStats({{u"a"_s, 2}}, {}, stores->statsStore->salt()).playCounts);
    stores->stats->noteListen(u"local|a"_s);
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
  }
  Preferences reopened(path);
  ASSERT_TRUE(test::await(reopened.load()));
  const auto stores = ListenerStores::wire(reopened);
  EXPECT_EQ(stores->stats->playCounts().at(u"local|a"_s), 1);
  EXPECT_EQ(stores->stats->recents(), QStringList{u"local|a"_s});
}

TEST(ListenerStoresTest, TheMarksLevelALocalSongByItsFilesTags) {
  QTemporaryDir dir;
  const QString wav = dir.filePath(u"tone.wav"_s);
  const QString flac = dir.filePath(u"song.flac"_s);
  ASSERT_TRUE(test::makeTone(wav));
  ASSERT_EQ(test::runTool(u"flac"_s, {u"--silent"_s, u"-o"_s, flac, wav}), 0);
  ASSERT_EQ(test::runTool(u"metaflac"_s, {u"--set-tag=REPLAYGAIN_TRACK_GAIN=-6.20 dB"_s,
                                          u"--set-tag=REPLAYGAIN_TRACK_PEAK=0.988"_s, flac}),
            0);
  Track song;
  song.id = u"local|song"_s;
  song.sourceId = u"local"_s;
  song.ref = flac;
  const TrackPtr track = makeTrack(std::move(song));

  Preferences prefs;
  const auto stores = ListenerStores::wire(prefs);
  stores->marks->trackLookup = [track](const QString& id) { return id == track->id ? track : nullptr; };
  stores->marks->setNormalize(true);
  EXPECT_EQ(stores->marks->gainFor(track->id), 1.0) << "nothing is known before the reading";
  ASSERT_TRUE(test::spinUntil([&] { return stores->marks->gainFor(track->id) != 1.0; }));
  EXPECT_NEAR(stores->marks->gainFor(track->id), std::pow(10.0, -0.31), 1e-9);
}

}  // namespace
}  // namespace pylo
