#include "state/wiring/notifications_wiring.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/app_storage.h"
#include "core/stores/podcast_store.h"
#include "core/stores/settings_store.h"
#include "core/stores/stats_store.h"
#include "core/text/shared_words.h"
#include "data/listening/listen_log.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "data/podcasts/podcast_rss.h"
#include "l10n/lookup.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/listening/stats_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/fake_notification_server.h"
#include "support/faulty_storage.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class SpacedChecksTest : public testing::Test {
 protected:
  test::ManualTimers timers;
  qint64 nowMs = 1'700'000'000'000;
  int checks = 0;
  SpacedChecks spaced{[this] { ++checks; }, 180s, timers, [this] { return nowMs; }};
};

TEST_F(SpacedChecksTest, TheFirstPokeChecksAtOnce) {
  spaced.poke();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(SpacedChecksTest, ABurstAfterACheckLeadsToOneMoreCheck180sAfterIt) {
  spaced.poke();
  nowMs += 30'000;
  spaced.poke();
  nowMs += 60'000;
  spaced.poke();
  spaced.poke();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{150'000ms}) << "the rest of the 180 s, once";
  nowMs += 60'000;
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(checks, 2);
  nowMs += 1'000;
  spaced.poke();
  EXPECT_EQ(checks, 2) << "180 s count from the timer's check";
  EXPECT_EQ(timers.started().back(), 179'000ms);
}

TEST_F(SpacedChecksTest, APokeAfterTheSpacingChecksAtOnceAndDropsAWaitingTimer) {
  spaced.poke();
  nowMs += 10'000;
  spaced.poke();
  ASSERT_EQ(timers.pending(), 1);
  nowMs += 170'000;
  spaced.poke();
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(timers.pending(), 0);
}

TrackPtr albumSong(const QString& path, const QString& album, const QString& artist, int number,
                   const QString& source = u"local"_s) {
  Track track;
  track.id = source + u'|' + path;
  track.sourceId = source;
  track.ref = path;
  track.title = path;
  track.artist = artist;
  track.album = album;
  track.trackNumber = number;
  return makeTrack(std::move(track));
}

class MilestoneSourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setMusicFolders({u"/m"_s}));
    source.cached = {albumSong(u"/m/ann1.mp3"_s, u"Hits"_s, u"Ann"_s, 1),
                     albumSong(u"/m/ann2.mp3"_s, u"Hits"_s, u"Ann"_s, 2),
                     albumSong(u"/m/bob1.mp3"_s, u"Hits"_s, u"Bob"_s, 1),
                     albumSong(u"/m/bob2.mp3"_s, u"Hits"_s, u"Bob"_s, 2),
                     albumSong(u"/m/bob3.mp3"_s, u"Hits"_s, u"Bob"_s, 3)};
    source.onDisk = source.cached;
    source.loadScanned = true;
    test::await(library.init());
    playlists.create(u"One"_s);
    playlists.create(u"Two"_s);
  }

  TrackPtr trackFor(const QString& id) const {
    if (id == drive->id) return drive;
    return library.byId().value(id);
  }

  MilestoneSources sources() {
    return milestoneSourcesOf(library, playlists, [this](const QString& id) { return trackFor(id); });
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  test::FakeLibrarySource source;
  test::ManualTimers timers;
  LibraryController library{settings, source, true, &timers};
  PlaylistStore store{prefs};
  PlaylistsController playlists{store, settings, &timers};
  const TrackPtr drive = albumSong(u"cloud"_s, u"Hits"_s, u"Ann"_s, 3, u"drive"_s);
};

TEST_F(MilestoneSourcesTest, AlbumsOfOneNameByTwoArtistsAreTwoAlbums) {
  const MilestoneSources made = sources();
  EXPECT_EQ(made.albumSizes.size(), 2);
  const std::optional<AlbumPlay> ann = made.albumOf(u"local|/m/ann2.mp3"_s);
  const std::optional<AlbumPlay> bob = made.albumOf(u"local|/m/bob2.mp3"_s);
  ASSERT_TRUE(ann && bob);
  EXPECT_NE(ann->album, bob->album);
  EXPECT_EQ(made.albumSizes.value(ann->album), 2);
  EXPECT_EQ(made.albumSizes.value(bob->album), 3);
  EXPECT_EQ(ann->trackNumber, 2);
  EXPECT_FALSE(made.albumOf(drive->id)) << "only local songs make albums";
  EXPECT_FALSE(made.albumOf(u"local|/gone.mp3"_s));
  EXPECT_EQ(made.artistOf(drive->id), u"Ann"_s);
  EXPECT_EQ(made.artistOf(u"local|/gone.mp3"_s), QString());
  EXPECT_EQ(made.playlists, 2);

  const QList<AlbumPlay> heard{*made.albumOf(u"local|/m/bob1.mp3"_s), *made.albumOf(u"local|/m/ann2.mp3"_s),
                               *made.albumOf(u"local|/m/bob2.mp3"_s), *made.albumOf(u"local|/m/bob3.mp3"_s)};
  EXPECT_EQ(wholeAlbumsHeard(heard, made.albumSizes), 0) << "Ann's track 2 broke Bob's run";
}

class MilestoneChecksTest : public MilestoneSourcesTest {
 protected:
  void SetUp() override {
    MilestoneSourcesTest::SetUp();
    wiring = NotificationsWiring::wire(prefs, std::make_unique<NotificationsService>(), nav, settings,
                                       QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    wireMilestoneChecks(*wiring,
                        MilestoneInputs{library, libraryReady, log, playlists, stats,
                                        [this](const QString& id) { return trackFor(id); }},
                        checkTimers, [this] { return nowMs; });
    QObject::connect(wiring->milestones.get(), &MilestonesController::changed, [this] { ++told; });
  }
  MilestonesController& milestones() const { return *wiring->milestones; }
  void hear(const QString& id) {
    atMs += 60'000;
    log.addPlaytime(id, 60'000, atMs);
  }

  test::FaultyStorage storage;
  ListenLog log{storage, timers};
  StatsStore statsStore{prefs};
  StatsController stats{statsStore, &timers};
  Done libraryReady;
  test::ManualTimers checkTimers;
  NavController nav;
  qint64 nowMs = 1'700'000'000'000;
  qint64 atMs = 1'700'000'000'000;
  std::unique_ptr<NotificationsWiring> wiring;
  int told = 0;
};

TEST_F(MilestoneChecksTest, PrimesOnceBothTheLibraryAndTheLogHaveLoaded) {
  stats.noteListen(u"local|/m/ann1.mp3"_s);
  test::await(log.load());
  QCoreApplication::processEvents();
  EXPECT_FALSE(prefs.contains(MilestonesController::kSeenKey)) << "the library is not ready yet";
  libraryReady.complete({});
  ASSERT_TRUE(test::spinUntil([&] { return prefs.contains(MilestonesController::kSeenKey); }));
  EXPECT_EQ(prefs.getStringList(MilestonesController::kSeenKey), QStringList())
      << "two playlists and one play reach no goal";
}

TEST_F(MilestoneChecksTest, TheFactsAreThoseOfTheMomentAndLogChangesCheckAtMostEvery180s) {
  libraryReady.complete({});
  test::await(log.load());
  ASSERT_TRUE(test::spinUntil([&] { return prefs.contains(MilestonesController::kSeenKey); }));
  for (const QString& path : {u"/m/bob1.mp3"_s, u"/m/bob2.mp3"_s, u"/m/bob3.mp3"_s}) {
    stats.noteListen(u"local|"_s + path);
    hear(u"local|"_s + path);
  }
  ASSERT_EQ(log.data().plays.size(), 3);
  EXPECT_EQ(milestones().facts().plays, 3);
  EXPECT_EQ(milestones().facts().totalMs, 180'000);
  EXPECT_EQ(milestones().facts().playlists, 2);
  EXPECT_EQ(milestones().facts().artists, 1);
  EXPECT_EQ(milestones().facts().wholeAlbums, 1) << "Bob's three songs in order";
  EXPECT_EQ(told, 0) << "the first change checked at once, before the album was whole";
  EXPECT_EQ(checkTimers.started(), std::vector<std::chrono::milliseconds>{180'000ms})
      << "the later changes wait for the rest of the 180 s, once";
  for (int i = 0; i < 8; ++i) playlists.create(u"P%1"_s.arg(i));
  nowMs += 180'000;
  ASSERT_TRUE(checkTimers.fireNext());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(prefs.getStringList(MilestonesController::kSeenKey), (QStringList{u"curator"_s, u"wholeAlbum"_s}));
  hear(u"local|/m/ann1.mp3"_s);
  EXPECT_EQ(checkTimers.started().size(), 2u);
}

// The service's words, taps and notices as the wiring gives them.
class NotificationsWiringTest : public testing::Test {
 protected:
  std::unique_ptr<NotificationsWiring> wire(QDateTime now, std::optional<QDBusConnection> bus = std::nullopt) {
    return NotificationsWiring::wire(prefs, std::make_unique<NotificationsService>(std::move(bus)), nav, settings,
                                     std::move(now));
  }

  Preferences prefs;
  SettingsStore settings{prefs};
  NavController nav;
  const QDateTime secondOfMarch{QDate(2026, 3, 2), QTime(9, 0)};
};

TEST_F(NotificationsWiringTest, MilestoneTitlesFollowTheActiveLanguage) {
  const auto wiring = wire(secondOfMarch);
  ASSERT_TRUE(wiring->milestones->titleOf);
  ASSERT_TRUE(wiring->milestones->announce);
  // Without a notification server the announcement shows nothing and fails nothing.
  wiring->milestones->announce(MilestoneKind::curator, u"Curator"_s);
  installSharedWords(lookupL(u"de"));
  EXPECT_EQ(wiring->milestones->titleOf(MilestoneKind::curator), lookupL(u"de").mlCurator());
  installSharedWords(lookupL(u"en"));
  EXPECT_EQ(wiring->milestones->titleOf(MilestoneKind::curator), u"Curator"_s);
}

TEST_F(NotificationsWiringTest, AStatisticsTapOpensTheStatisticsPage) {
  const auto wiring = wire(secondOfMarch);
  ASSERT_TRUE(wiring->service->openStats);
  wiring->service->openStats();
  EXPECT_EQ(nav.screen(), AppScreen::stats);
}

TEST_F(NotificationsWiringTest, WithoutAServerTheRecapIsNotMarkedAsGiven) {
  test::await(settings.setMonthlyRecapNotify(true));
  const auto wiring = wire(secondOfMarch);
  test::settle();
  EXPECT_EQ(settings.recapNotifiedFor(), QString());
}

// Against a fake notification server on a private bus.
class NotificationsWiringOnBus : public NotificationsWiringTest {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    ASSERT_TRUE(server.publish());
  }
  test::FakeNotificationServer server;
};

TEST_F(NotificationsWiringOnBus, TheMonthlyRecapComesOnceInTheFirstDaysOfAMonth) {
  test::await(settings.setMonthlyRecapNotify(true));
  auto wiring = wire(secondOfMarch, QDBusConnection::sessionBus());
  ASSERT_TRUE(test::spinUntil([&] { return !settings.recapNotifiedFor().isEmpty(); }));
  ASSERT_EQ(server.shown.size(), 1u);
  EXPECT_EQ(server.shown.front().summary, u"Your February recap is ready"_s);
  EXPECT_EQ(settings.recapNotifiedFor(), u"2026-3"_s);
  wiring = wire(secondOfMarch.addDays(1), QDBusConnection::sessionBus());
  test::await(wiring->service->start());
  test::settle();
  EXPECT_EQ(server.shown.size(), 1u) << "the month was given already";
}

TEST_F(NotificationsWiringOnBus, NoRecapOnTheFifthNorWhileTheNoticeIsOff) {
  auto wiring = wire(secondOfMarch, QDBusConnection::sessionBus());
  test::await(wiring->service->start());
  test::await(settings.setMonthlyRecapNotify(true));
  wiring = wire(QDateTime(QDate(2026, 3, 5), QTime(9, 0)), QDBusConnection::sessionBus());
  test::await(wiring->service->start());
  test::settle();
  EXPECT_TRUE(server.shown.empty());
}

TEST_F(NotificationsWiringOnBus, AnUnlockedMilestoneIsAnnounced) {
  const auto wiring = wire(secondOfMarch, QDBusConnection::sessionBus());
  wiring->milestones->announce(MilestoneKind::curator, u"Curator"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !server.shown.empty(); }));
  EXPECT_EQ(server.shown.front().summary, u"Milestone unlocked"_s);
  EXPECT_EQ(server.shown.front().body, u"Curator"_s);
}

// New-episode sentences reach the notifications only while the settings' switch is on.
TEST(EpisodeNoticesTest, FollowTheNewEpisodesSwitch) {
  QTemporaryDir dir;
  Preferences prefs;
  SettingsStore settings{prefs};
  PodcastStore store{prefs};
  FileAppStorage storage{[&dir]() -> QCoro::Task<QString> { co_return dir.path(); }};
  PodcastCache cache{storage, dir.path()};
  PodcastRss rss;
  PodcastsController podcasts{store, cache, rss};
  QStringList shown;
  wireEpisodeNotices(podcasts, settings, [&shown](const QString& sentence) { shown.append(sentence); });
  ASSERT_TRUE(podcasts.onNewEpisodes);
  podcasts.onNewEpisodes(u"New episode of Show"_s);
  test::await(settings.setNotifPodcasts(false));
  podcasts.onNewEpisodes(u"Another of Show"_s);
  EXPECT_EQ(shown, QStringList{u"New episode of Show"_s});
}

}  // namespace
}  // namespace pylo
