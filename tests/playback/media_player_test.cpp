#include "playback/media_player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

struct Signals {
  std::vector<std::pair<DiscontinuityReason, std::optional<int>>> jumps;
  QList<PlayerError> errors;
};

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(player.isAvailable());
    QObject::connect(&player, &MediaPlayer::positionDiscontinuity,
                     [this](DiscontinuityReason reason, std::optional<int> previous) {
                       seen.jumps.emplace_back(reason, previous);
                     });
    QObject::connect(&player, &MediaPlayer::errorOccurred,
                     [this](const PlayerError& error) { seen.errors.append(error); });
  }

  PlayableSource tone(const QString& name, double seconds = 0.4) {
    const QString path = dir.filePath(name);
    test::ToneSpec spec;
    spec.seconds = seconds;
    EXPECT_TRUE(test::makeTone(path, spec));
    return PlayableSource{QUrl::fromLocalFile(path), {}};
  }

  PlayableSource broken(const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    return PlayableSource{QUrl::fromLocalFile(path), {}};
  }

  bool waitFor(const std::function<bool()>& done) { return test::spinUntil(done, 15000); }

  QTemporaryDir dir;
  MediaPlayer player{MediaPlayerOptions{"null", true}};
  Signals seen;
};

TEST_F(MediaPlayerTest, RefusedAddressNeverLoads) {
  PlayerResult result = test::await(player.setSources({{QUrl("edl://x.flac"), {}}}, 0, 0, nullptr));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, PlayerFailure::refusedAddress);
  EXPECT_EQ(player.processingState(), ProcessingState::idle);
}

struct HeaderCase {
  const char* name;
  const char* value;
  bool current;
};

class MediaPlayerHeaderTest : public MediaPlayerTest, public ::testing::WithParamInterface<HeaderCase> {};

// A header value that would split mpv's header list never reaches mpv, whether the song is
// loaded or only queued after the playing one.
TEST_P(MediaPlayerHeaderTest, ABadHeaderValueIsRefused) {
  const HeaderCase c = GetParam();
  PlayableSource bad = tone("bad.wav");
  bad.headers.insert("X-Token", QString::fromUtf8(c.value));
  if (c.current) {
    const PlayerResult result = test::await(player.setSources({bad}, 0, 0, nullptr));
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, PlayerFailure::refusedAddress);
    EXPECT_EQ(player.processingState(), ProcessingState::idle);
    return;
  }
  ASSERT_TRUE(test::await(player.setSources({tone("a.wav", 0.3), bad}, 0, 0, nullptr)).has_value());
  test::await(player.play());
  ASSERT_TRUE(waitFor([&] { return player.processingState() == ProcessingState::completed; }));
  EXPECT_EQ(player.currentIndex(), 0);
  EXPECT_TRUE(seen.jumps.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MediaPlayerHeaderTest,
                         ::testing::Values(HeaderCase{"CommaWhenLoaded", "a,b", true},
                                           HeaderCase{"LineBreakWhenLoaded", "a\nb", true},
                                           HeaderCase{"CommaWhenQueued", "a,b", false},
                                           HeaderCase{"LineBreakWhenQueued", "a\nb", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaPlayerTest, AdvancesByItselfAndReportsTheEndedIndex) {
  SlotKeepingShuffleOrder order;
  ASSERT_TRUE(test::await(player.setSources({tone("a.wav"), tone("b.wav")}, 0, 0, &order)).has_value());
  EXPECT_EQ(player.currentIndex(), 0);
  EXPECT_EQ(player.nextIndex(), 1);
  test::await(player.play());
  ASSERT_TRUE(waitFor([&] { return player.currentIndex() == 1; }));
  ASSERT_EQ(seen.jumps.size(), 1u);
  EXPECT_EQ(seen.jumps[0].first, DiscontinuityReason::autoAdvance);
  EXPECT_EQ(seen.jumps[0].second, 0);
  ASSERT_TRUE(waitFor([&] { return player.processingState() == ProcessingState::completed; }));
  EXPECT_TRUE(player.playing());
  EXPECT_EQ(player.currentIndex(), 1);
  EXPECT_TRUE(seen.errors.isEmpty());
}

TEST_F(MediaPlayerTest, ErrorStopsWithoutAdvancing) {
  ASSERT_TRUE(test::await(player.setSources({broken("bad.mp3"), tone("b.wav")}, 0, 0, nullptr)).has_value());
  test::await(player.play());
  ASSERT_TRUE(waitFor([&] { return !seen.errors.isEmpty(); }));
  // Give mpv the time in which it would have moved on.
  test::spinUntil([] { return false; }, 500);
  EXPECT_EQ(player.currentIndex(), 0);
  EXPECT_TRUE(seen.jumps.empty());
  EXPECT_EQ(seen.errors.size(), 1);
}

TEST_F(MediaPlayerTest, LoopOneRepeatsTheSameIndex) {
  ASSERT_TRUE(test::await(player.setSources({tone("a.wav", 0.3), tone("b.wav")}, 0, 0, nullptr)).has_value());
  player.setLoopMode(LoopMode::one);
  EXPECT_EQ(player.nextIndex(), 0);
  test::await(player.play());
  ASSERT_TRUE(waitFor([&] { return seen.jumps.size() >= 1; }));
  EXPECT_EQ(seen.jumps[0].second, 0);
  EXPECT_EQ(player.currentIndex(), 0);
}

// A song shorter than the time the UI thread takes to hear of its end: mpv plays the queued
// repeat and reaches the end of its own list before the next one is queued, so that one has to
// start by itself.
TEST(MediaPlayerBusyThread, LoopOneGoesOnAfterTheEngineRanOutOfQueuedSongs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("short.wav");
  ASSERT_TRUE(test::makeTone(path, test::ToneSpec{0.05, 440, 8000, 1}));
  // The pcm output renders as fast as it can, so the engine runs far ahead of the UI thread.
  MediaPlayer player{MediaPlayerOptions{"pcm", true, dir.filePath("out.wav")}};
  ASSERT_TRUE(player.isAvailable());
  int advances = 0;
  QObject::connect(&player, &MediaPlayer::positionDiscontinuity, [&](DiscontinuityReason reason, std::optional<int>) {
    if (reason == DiscontinuityReason::autoAdvance) ++advances;
  });
  ASSERT_TRUE(test::await(player.setSources({PlayableSource{QUrl::fromLocalFile(path), {}}}, 0, 0, nullptr))
                  .has_value());
  player.setLoopMode(LoopMode::one);
  test::await(player.play());
  // The UI thread is busy elsewhere while the engine plays both copies it holds.
  QThread::msleep(1500);
  EXPECT_TRUE(test::spinUntil([&] { return advances >= 5; }, 15000)) << advances << " repeats";
}

TEST_F(MediaPlayerTest, ShuffledNeighboursFollowThePlayOrder) {
  SlotKeepingShuffleOrder order;
  order.keptOrder = QList<int>{2, 0, 1};
  ASSERT_TRUE(test::await(player.setSources({tone("a.wav"), tone("b.wav"), tone("c.wav")}, 0, 0, &order))
                  .has_value());
  EXPECT_EQ(player.shuffleIndices(), (QList<int>{2, 0, 1}));
  player.setShuffleModeEnabled(true);
  EXPECT_EQ(player.nextIndex(), 1);
  EXPECT_EQ(player.previousIndex(), 2);
  player.setLoopMode(LoopMode::all);
  ASSERT_TRUE(test::await(player.seek(0, 1)).has_value());
  EXPECT_EQ(player.nextIndex(), 2);
}

TEST_F(MediaPlayerTest, EditsKeepTheCurrentSource) {
  ASSERT_TRUE(test::await(player.setSources({tone("a.wav"), tone("b.wav"), tone("c.wav")}, 1, 0, nullptr))
                  .has_value());
  ASSERT_TRUE(test::await(player.insertSource(0, tone("d.wav"))).has_value());
  EXPECT_EQ(player.currentIndex(), 2);
  ASSERT_TRUE(test::await(player.moveSource(2, 0)).has_value());
  EXPECT_EQ(player.currentIndex(), 0);
  ASSERT_TRUE(test::await(player.removeSourceAt(0)).has_value());
  EXPECT_EQ(player.currentIndex(), 0);
  EXPECT_EQ(player.sources().size(), 3);
  EXPECT_FALSE(test::await(player.removeSourceAt(7)).has_value());
  ASSERT_TRUE(test::await(player.setSources({}, 0, 0, nullptr)).has_value());
  EXPECT_FALSE(player.currentIndex().has_value());
}

TEST_F(MediaPlayerTest, StartsAtTheInitialPositionAndSeeks) {
  ASSERT_TRUE(test::await(player.setSources({tone("long.wav", 3.0)}, 0, 1500, nullptr)).has_value());
  ASSERT_TRUE(waitFor([&] { return player.processingState() == ProcessingState::ready; }));
  ASSERT_TRUE(waitFor([&] { return player.positionMs() >= 1400; }));
  ASSERT_TRUE(waitFor([&] { return player.durationMs().has_value(); }));
  EXPECT_NEAR(double(*player.durationMs()), 3000.0, 50.0);
  ASSERT_TRUE(test::await(player.seek(500)).has_value());
  EXPECT_EQ(player.positionMs(), 500);
}

TEST_F(MediaPlayerTest, SpeedAndVolumeAreClamped) {
  player.setSpeed(9.0);
  EXPECT_EQ(player.speed(), 4.0);
  player.setSpeed(0.0);
  EXPECT_EQ(player.speed(), 0.25);
  player.setVolume(1.5);
  EXPECT_EQ(player.volume(), 1.0);
  player.setVolume(-1.0);
  EXPECT_EQ(player.volume(), 0.0);
}

}  // namespace
}  // namespace pylo
