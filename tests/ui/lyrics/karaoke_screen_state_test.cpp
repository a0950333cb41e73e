#include "ui/lyrics/karaoke_screen_state.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/lyrics/lyrics_store.h"
#include "state/lyrics/karaoke_controller.h"
#include "state/lyrics/lyrics_controller.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

class KaraokeScreenStateTest : public testing::Test {
 protected:
  Preferences preferences;
  SettingsStore settings{preferences};
  test::FaultyStorage storage;
  test::ManualTimers timers;
  LyricsStore store{storage, timers};
  KaraokeController karaoke{settings};
  std::unique_ptr<LyricsController> controller;
  TrackPtr current = [] {
    auto track = std::make_shared<Track>();
    track->id = u"local|a"_s;
    track->title = u"Song"_s;
    return track;
  }();
  bool playing = true;
  double speed = 1.0;
  qint64 clock = 0;
  QList<qint64> seeks;
  QList<bool> keepAwake;
  std::unique_ptr<KaraokeScreenState> screen;

  void SetUp() override {
    await(store.load());
    LyricsSources sources;
    sources.local = [](Track) -> QCoro::Task<std::optional<LyricsHit>> { co_return std::nullopt; };
    sources.online = [](Track) -> QCoro::Task<std::optional<LyricsHit>> { co_return std::nullopt; };
    controller = std::make_unique<LyricsController>(std::move(sources), settings, store, timers);
    karaoke.keepScreenOn = [this](bool on) { keepAwake.append(on); };
    KaraokePorts ports;
    ports.lyrics.store = &store;
    ports.lyrics.controller = controller.get();
    ports.lyrics.currentTrack = [this] { return current; };
    ports.lyrics.seek = [this](qint64 ms) { seeks.append(ms); };
    ports.lyrics.canEdit = [](const Track&) { return true; };
    ports.karaoke = &karaoke;
    ports.songPlaying = [this] { return playing; };
    ports.speed = [this] { return speed; };
    ports.nowMs = [this] { return clock; };
    screen = std::make_unique<KaraokeScreenState>(std::move(ports), nullptr);
    QObject::connect(&store, &LyricsStore::changed, screen.get(), &KaraokeScreenState::refresh);
  }
};

TEST_F(KaraokeScreenStateTest, TheSweepRunsToTheLinesEndAndIsLeftAloneWhileInStep) {
  store.setLyrics(current->id, {{u"two words"_s, 10000}, {u"next"_s, 20000}});
  ASSERT_TRUE(screen->usable());
  screen->notePosition(10400);
  EXPECT_EQ(screen->activeLine(), 0);
  EXPECT_TRUE(screen->sweepRunning());
  EXPECT_NEAR(screen->sweepFrom(), 0.16, 1e-9);
  EXPECT_EQ(screen->sweepMs(), 2100);
  clock = 850;
  screen->notePosition(11250);
  EXPECT_NEAR(screen->sweepFrom(), 0.16, 1e-9) << "in step: not restarted";
  clock = 200;
  screen->notePosition(11250);
  EXPECT_NEAR(screen->sweepFrom(), 0.5, 1e-9) << "drifted: restarted from the position";
  speed = 1.25;
  clock = 0;
  screen->notePosition(10400);
  screen->notePlayer();
  playing = false;
  screen->notePlayer();
  EXPECT_FALSE(screen->sweepRunning());
}

TEST_F(KaraokeScreenStateTest, AFasterSongSweepsSooner) {
  store.setLyrics(current->id, {{u"two words"_s, 10000}, {u"next"_s, 20000}});
  speed = 1.25;
  screen->notePosition(10400);
  EXPECT_EQ(screen->sweepMs(), 1680);
}

TEST_F(KaraokeScreenStateTest, WithReducedMotionTheSweepStepsAtEachReport) {
  store.setLyrics(current->id, {{u"two words"_s, 10000}, {u"next"_s, 20000}});
  screen->setReducedMotion(true);
  screen->notePosition(11250);
  EXPECT_FALSE(screen->sweepRunning());
  EXPECT_DOUBLE_EQ(screen->sweepFrom(), 0.5);
}

TEST_F(KaraokeScreenStateTest, UntimedLyricsShowTheGateAndTapsWaitForATiming) {
  store.setLyrics(current->id, {{u"one"_s, std::nullopt}});
  EXPECT_FALSE(screen->usable());
  EXPECT_EQ(screen->gateTitle(), u"These lyrics have no timings"_s);
  screen->tapLine(0);
  EXPECT_TRUE(seeks.isEmpty());
  store.setLyrics(current->id, {{u"one"_s, 1000}, {u"two"_s, 3000}});
  store.setOffset(current->id, -500);
  screen->tapLine(1);
  EXPECT_EQ(seeks, QList<qint64>{2500});
}

TEST_F(KaraokeScreenStateTest, ACountdownComesBeforeALineAfterALongPause) {
  store.setLyrics(current->id, {{u"two words"_s, 10000}, {u"late"_s, 20000}});
  screen->notePosition(17000);
  EXPECT_EQ(screen->countdownLine(), 1);
  EXPECT_EQ(screen->countdownSeconds(), 3);
}

TEST_F(KaraokeScreenStateTest, TheScreenHoldsKaraokeModeAndStepsTheTextSize) {
  screen->entered();
  EXPECT_TRUE(karaoke.active());
  for (int i = 0; i < 8; ++i) screen->larger();
  EXPECT_EQ(screen->scaleText(), u"160%"_s);
  for (int i = 0; i < 10; ++i) screen->smaller();
  EXPECT_EQ(screen->scaleText(), u"80%"_s);
  screen.reset();
  EXPECT_FALSE(karaoke.active());
  EXPECT_EQ(keepAwake, (QList<bool>{true, false}));
}

// The adjust section's nudge moves the song's offset in the store; the next position report
// lights the lines by it.
TEST_F(KaraokeScreenStateTest, TheTimingNudgeMovesTheSongsLinesEarlierOrLater) {
  store.setLyrics(current->id, {{u"one"_s, 10000}, {u"two"_s, 20000}});
  EXPECT_FALSE(screen->offsetSet());
  EXPECT_EQ(screen->offsetText(), u"As timed"_s);
  EXPECT_EQ(screen->nudgeLabels(), (QStringList{u"\u22120.5 s"_s, u"\u22120.1 s"_s, u"+0.1 s"_s, u"+0.5 s"_s}));
  screen->notePosition(9600);
  EXPECT_EQ(screen->activeLine(), -1);
  screen->nudge(0);
  EXPECT_EQ(store.offsetFor(current->id), -500);
  EXPECT_TRUE(screen->offsetSet());
  EXPECT_EQ(screen->offsetText(), u"\u22120.5 s"_s);
  screen->notePosition(9600);
  EXPECT_EQ(screen->activeLine(), 0) << "the line starts 500 ms sooner";
  screen->resetOffset();
  EXPECT_EQ(store.offsetFor(current->id), 0);
  EXPECT_EQ(screen->offsetText(), u"As timed"_s);
}

// With nothing queued the screen shows the song it was opened for; taps on its lines wait.
TEST_F(KaraokeScreenStateTest, WithAnEmptyQueueTheSongItWasOpenedForShows) {
  current = nullptr;
  auto opened = std::make_shared<Track>();
  opened->id = u"local|b"_s;
  opened->title = u"Other"_s;
  store.setLyrics(opened->id, {{u"line"_s, 1000}});
  screen->setOpenedFor(opened);
  EXPECT_EQ(screen->trackId(), u"local|b"_s);
  EXPECT_TRUE(screen->usable());
  screen->tapLine(0);
  EXPECT_TRUE(seeks.isEmpty());
}

}  // namespace
}  // namespace pylo
