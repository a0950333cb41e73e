#include "state/lyrics/lyrics_controller.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/lyrics/lyrics_store.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

Track song(const QString& id = u"local|a"_s) {
  Track track;
  track.id = id;
  track.sourceId = u"local"_s;
  track.title = u"Song"_s;
  return track;
}

LyricsHit timedHit(LyricsOrigin origin = LyricsOrigin::online) { return {false, {{u"timed"_s, 1000}}, origin}; }
LyricsHit plainHit(LyricsOrigin origin = LyricsOrigin::online) { return {false, {{u"plain"_s, std::nullopt}}, origin}; }

class LyricsControllerTest : public testing::Test {
 protected:
  Preferences preferences;
  SettingsStore settings{preferences};
  test::FaultyStorage storage;
  test::ManualTimers timers;
  test::ManualTimers storeTimers;
  LyricsStore store{storage, storeTimers};
  std::optional<LyricsHit> localHit;
  std::optional<LyricsHit> onlineHit;
  int localAsks = 0;
  int onlineAsks = 0;
  std::unique_ptr<LyricsController> controller;

  void SetUp() override {
    await(store.load());
    LyricsSources sources;
    sources.local = [this](Track) -> QCoro::Task<std::optional<LyricsHit>> {
      ++localAsks;
      co_return std::optional<LyricsHit>(localHit);
    };
    sources.online = [this](Track) -> QCoro::Task<std::optional<LyricsHit>> {
      ++onlineAsks;
      co_return std::optional<LyricsHit>(onlineHit);
    };
    controller = std::make_unique<LyricsController>(std::move(sources), settings, store, timers);
  }

  // Runs an automatic lookup, firing the wait before the service when it comes.
  LyricsLookup autoImport(const Track& track, bool stillWanted = true) {
    QCoro::Task<LyricsLookup> task = controller->autoImport(track, [stillWanted] { return stillWanted; });
    test::settle();
    while (timers.fireNext()) test::settle();
    return await(std::move(task));
  }
};

TEST_F(LyricsControllerTest, ASidecarIsTakenWithoutWaitingOrAskingTheService) {
  localHit = timedHit(LyricsOrigin::sidecar);
  EXPECT_EQ(autoImport(song()), LyricsLookup::found);
  EXPECT_EQ(onlineAsks, 0);
  EXPECT_TRUE(timers.started().empty()) << "no wait before the service";
  EXPECT_EQ(store.originFor(u"local|a"_s), LyricsOrigin::sidecar);
  EXPECT_EQ(controller->stateFor(u"local|a"_s), LyricsSearchState::idle);
}

TEST_F(LyricsControllerTest, ASongSkippedWithinTheWaitSendsNothingAndIsTriedAgain) {
  onlineHit = timedHit();
  EXPECT_EQ(autoImport(song(), false), LyricsLookup::skipped);
  EXPECT_EQ(onlineAsks, 0);
  EXPECT_FALSE(store.hasLyrics(u"local|a"_s));
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{LyricsController::onlineWait}));
  EXPECT_EQ(autoImport(song()), LyricsLookup::found);
  EXPECT_EQ(onlineAsks, 1);
}

TEST_F(LyricsControllerTest, NothingFoundIsRememberedUntilTheUserAsks) {
  EXPECT_EQ(autoImport(song()), LyricsLookup::notFound);
  EXPECT_EQ(controller->stateFor(u"local|a"_s), LyricsSearchState::notFound);
  EXPECT_EQ(autoImport(song()), LyricsLookup::skipped);
  EXPECT_EQ(onlineAsks, 1);
  onlineHit = plainHit();
  EXPECT_EQ(await(controller->findNow(song())), LyricsLookup::unsynced);
  EXPECT_EQ(onlineAsks, 2);
  EXPECT_TRUE(store.hasLyrics(u"local|a"_s));
}

TEST_F(LyricsControllerTest, ASecondSwitchOnMakesEverySongEligibleAgain) {
  EXPECT_EQ(autoImport(song()), LyricsLookup::notFound);
  controller->setAutoImport(false);
  EXPECT_EQ(autoImport(song()), LyricsLookup::skipped);
  controller->setAutoImport(true);
  EXPECT_EQ(autoImport(song()), LyricsLookup::notFound);
  EXPECT_FALSE(settings.lyricsOverwriteManual());
}

TEST_F(LyricsControllerTest, LyricsTheUserMadeAreKeptUnlessOverwritingIsOn) {
  store.setLyrics(u"local|a"_s, plainHit().lines);
  onlineHit = plainHit();
  EXPECT_EQ(autoImport(song()), LyricsLookup::skipped);
  EXPECT_EQ(onlineAsks, 0);
  controller->setOverwriteManual(true);
  EXPECT_EQ(autoImport(song()), LyricsLookup::found);
  EXPECT_EQ(store.originFor(u"local|a"_s), LyricsOrigin::online);
}

TEST_F(LyricsControllerTest, TimedManualLyricsGiveWayOnlyToTimedOnes) {
  store.setLyrics(u"local|a"_s, timedHit().lines);
  controller->setOverwriteManual(true);
  onlineHit = plainHit();
  EXPECT_EQ(autoImport(song()), LyricsLookup::keptTimed);
  EXPECT_EQ(store.originFor(u"local|a"_s), LyricsOrigin::manual);
}

TEST_F(LyricsControllerTest, FindNowAsksBeforeUntimedLyricsReplaceTimedOnes) {
  store.setLyrics(u"local|a"_s, timedHit().lines, LyricsOrigin::online);
  onlineHit = plainHit();
  int asked = 0;
  const auto answer = [&asked](std::optional<bool> reply) {
    return [&asked, reply]() -> QCoro::Task<std::optional<bool>> {
      ++asked;
      co_return reply;
    };
  };
  EXPECT_EQ(await(controller->findNow(song(), answer(std::nullopt))), LyricsLookup::keptTimed);
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(store.lyricsFor(u"local|a"_s));
  EXPECT_TRUE(anyTimed(*store.lyricsFor(u"local|a"_s)));
  EXPECT_EQ(await(controller->findNow(song(), answer(true))), LyricsLookup::unsynced);
  ASSERT_TRUE(store.lyricsFor(u"local|a"_s));
  EXPECT_FALSE(anyTimed(*store.lyricsFor(u"local|a"_s)));
}

TEST_F(LyricsControllerTest, FindSyncedStoresUntimedLyricsOnlyForASongWithout) {
  onlineHit = plainHit();
  EXPECT_EQ(await(controller->findSynced(song())), LyricsLookup::unsynced);
  EXPECT_TRUE(store.hasLyrics(u"local|a"_s));
  const LyricsList before = store.lyricsFor(u"local|a"_s);
  onlineHit = LyricsHit{false, {{u"other"_s, std::nullopt}}, LyricsOrigin::online};
  EXPECT_EQ(await(controller->findSynced(song())), LyricsLookup::unsynced);
  EXPECT_EQ(store.lyricsFor(u"local|a"_s), before);
}

TEST_F(LyricsControllerTest, OneLookupPerSongAtATime) {
  onlineHit = timedHit();
  QCoro::Task<LyricsLookup> first = controller->autoImport(song(), [] { return true; });
  test::settle();
  EXPECT_EQ(controller->stateFor(u"local|a"_s), LyricsSearchState::searching);
  EXPECT_EQ(await(controller->findNow(song())), LyricsLookup::skipped);
  while (timers.fireNext()) test::settle();
  EXPECT_EQ(await(std::move(first)), LyricsLookup::found);
}

TEST_F(LyricsControllerTest, AnInstrumentalIsNotedAndNotStored) {
  onlineHit = LyricsHit{true, {}, LyricsOrigin::online};
  EXPECT_EQ(await(controller->findNow(song())), LyricsLookup::instrumental);
  EXPECT_EQ(controller->stateFor(u"local|a"_s), LyricsSearchState::instrumental);
  EXPECT_FALSE(store.hasLyrics(u"local|a"_s));
  controller->noteManualEdit(u"local|a"_s);
  EXPECT_EQ(controller->stateFor(u"local|a"_s), LyricsSearchState::idle);
}

}  // namespace
}  // namespace pylo
