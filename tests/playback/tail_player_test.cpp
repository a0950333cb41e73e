#include "playback/tail_player.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/local_files.h"

namespace pylo {
namespace {

struct SoundStats {
  double seconds = 0;
  double rms = 0;
};

// Length and RMS amplitude of a rendered file as sox measures them; `from` skips its start.
SoundStats measure(const QString& path, double from = 0) {
  QStringList args{path, "-n"};
  if (from > 0) args << "trim" << QString::number(from);
  args << "stat";
  QByteArray out;
  EXPECT_EQ(test::runTool("sox", args, &out), 0) << out.toStdString();
  const QString text = QString::fromUtf8(out);
  auto number = [&](const QString& label) {
    const QRegularExpressionMatch match = QRegularExpression(label + R"(:\s+([-0-9.e]+))").match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
  };
  return {number(R"(Length \(seconds\))"), number(R"(RMS\s+amplitude)")};
}

// Lets the players handed to deleteLater go, which closes their output files.
void dropDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class RenderedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    song = dir.filePath("song.wav");
    test::ToneSpec spec;
    spec.seconds = 3.0;
    ASSERT_TRUE(test::makeTone(song, spec));
  }
  void TearDown() override { dropDeferred(); }

  QTemporaryDir dir;
  QString song;
};

struct TailCase {
  const char* name;
  double volume;
};

class TailRenderTest : public RenderedTest, public ::testing::WithParamInterface<TailCase> {};

// The tail goes on from the position it was given, at the level of the ramp's step.
TEST_P(TailRenderTest, PlaysTheRestOfTheSongAtItsLevel) {
  const QString out = dir.filePath("tail.wav");
  {
    auto tail = std::make_shared<MediaTailPlayer>(MediaPlayerOptions{"pcm", true, out});
    ASSERT_TRUE(tail->player().isAvailable());
    ASSERT_TRUE(test::await(tail->open(PlayableSource{QUrl::fromLocalFile(song), {}}, 2000)).has_value());
    tail->setVolume(GetParam().volume);
    ASSERT_TRUE(test::await(tail->play()).has_value());
    ASSERT_TRUE(test::spinUntil(
        [&] { return tail->player().processingState() == ProcessingState::completed; }, 15000));
  }
  dropDeferred();
  const SoundStats rendered = measure(out);
  const SoundStats source = measure(song, 2.0);
  EXPECT_NEAR(rendered.seconds, 1.0, 0.05) << GetParam().name;
  ASSERT_GT(source.rms, 0.0);
  EXPECT_NEAR(rendered.rms / source.rms, GetParam().volume, 0.02) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TailRenderTest,
                         ::testing::Values(TailCase{"full", 1.0}, TailCase{"three_quarter_step", 0.5625},
                                           TailCase{"half_step", 0.25}));

TEST_F(RenderedTest, TailPlayersKeepOneMadeAhead) {
  TailPlayers players(MediaPlayerOptions{"null", true, {}});
  EXPECT_FALSE(players.hasSpare());
  players.prepare();
  ASSERT_TRUE(players.hasSpare());
  const std::shared_ptr<TailPlayer> first = players.take();
  EXPECT_NE(first, nullptr);
  EXPECT_FALSE(players.hasSpare());
  EXPECT_NE(players.take(), first);
}

// The song's own start mark is where its sound begins.
TEST_F(RenderedTest, SongStartsAtItsStartMark) {
  const QString out = dir.filePath("main.wav");
  Track track;
  track.id = "local:song";
  track.sourceId = "local";
  track.ref = song;
  track.title = "Song";
  track.durationMs = 3000;
  {
    MediaSourceRegistry registry;
    registry.registerSource(std::make_shared<test::LocalFiles>());
    Preferences prefs;
    PlaybackStateStore stateStore(prefs);
    PendingAudio pending(dir.filePath("support"));
    PyloAudioHandler handler(MediaPlayerOptions{"pcm", true, out});
    PlayerController controller(handler, registry, stateStore, SpeedStore{}, pending);
    const TrackMarks marks{2000, 0, 0};
    controller.marksFor = [&](const QString&) { return marks; };
    controller.startMsFor = [&](const Track& t, bool) { return sanitizeTrim(marks, t.durationMs).startMs; };
    bool ended = false;
    QObject::connect(&handler, &PlaybackHandler::processingCompleted, [&] { ended = true; });
    test::await(controller.playFromTracks({makeTrack(track)}, 0));
    ASSERT_TRUE(test::spinUntil([&] { return ended; }, 15000));
  }
  dropDeferred();
  EXPECT_NEAR(measure(out).seconds, 1.0, 0.05);
}

}  // namespace
}  // namespace pylo
