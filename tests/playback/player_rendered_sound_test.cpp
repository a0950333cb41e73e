#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/local_files.h"
#include "support/manual_timers.h"
#include "support/rendered_wave.h"

namespace pylo {
namespace {

using test::dB;
using test::readHeader;
using test::SampleFormat;
using test::soxStat;
using test::writeWave;

// The player with its real media player, rendering into a file.
class RenderedSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    registry.registerSource(files);
  }
  void TearDown() override { stopPlayer(); }

  void startPlayer(MediaPlayerOptions options) {
    handler = std::make_unique<PyloAudioHandler>(std::move(options), timers);
    ASSERT_TRUE(handler->player().isAvailable());
    controller = std::make_unique<PlayerController>(*handler, registry, stateStore, SpeedStore{}, pending, timers);
  }
  // Closing the player flushes its output file.
  void stopPlayer() {
    controller.reset();
    handler.reset();
  }
  TrackPtr song(const QString& path, qint64 durationMs) {
    Track track;
    track.id = "local:1";
    track.sourceId = "local";
    track.ref = path;
    track.title = "Tone";
    track.durationMs = durationMs;
    return makeTrack(track);
  }
  // Plays the song and lets the opening fade-in run out.
  void play(const TrackPtr& track) {
    test::await(controller->playFromTracks({track}, 0));
    ASSERT_TRUE(test::spinUntil([&] { return handler->playingNow(); }, 20000));
    for (int i = 0; i < 20 && timers.fireNext(); ++i) {
    }
    ASSERT_DOUBLE_EQ(controller->transportLevel(), 1.0);
  }
  qint64 sizeOf(const QString& path) const { return QFileInfo(path).size(); }

  QTemporaryDir dir;
  test::ManualTimers timers;
  MediaSourceRegistry registry;
  std::shared_ptr<test::LocalFiles> files = std::make_shared<test::LocalFiles>();
  Preferences prefs;
  PlaybackStateStore stateStore{prefs};
  PendingAudio pending{dir.filePath("support")};
  std::unique_ptr<PyloAudioHandler> handler;
  std::unique_ptr<PlayerController> controller;
};

// The pcm output renders as fast as it can, so the test holds the player paused while each tick
// changes the level, and notes where in the output each stretch ends.
// The timer is started with 31 s left, where the fade begins.
TEST_F(RenderedSoundTest, TheMinuteTimerFadesTheSoundOverItsLastThirtySecondsAndStops) {
  const QString tone = dir.filePath("tone.wav");
  ASSERT_TRUE(test::makeTone(tone, test::ToneSpec{4.0, 440, 8000, 1}));
  const QString out = dir.filePath("out.wav");
  startPlayer(MediaPlayerOptions{"pcm", true, out});
  handler->setRepeatMode(RepeatSetting::one);
  play(song(tone, 4000));
  ASSERT_TRUE(test::spinUntil([&] { return sizeOf(out) >= 256; }, 20000));
  std::optional<std::pair<SampleFormat, qsizetype>> header;
  {
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    header = readHeader(file.read(256));
  }
  ASSERT_TRUE(header.has_value());
  const SampleFormat format = header->first;
  const qsizetype from = header->second;
  controller->startSleepMinutes(1);
  controller->setSleepRemainSec(31);
  QList<qint64> ends;
  auto renderStretch = [&] {
    const qint64 until = sizeOf(out) + format.bytesFor(0.8);
    ASSERT_TRUE(test::spinUntil([&] { return sizeOf(out) >= until; }, 20000));
    handler->player().pause();
    // On a busy machine the output still writes what it held when the pause came: the
    // stretch ends once the file has stopped growing.
    qint64 seen = -1;
    QElapsedTimer still;
    ASSERT_TRUE(test::spinUntil([&] {
      const qint64 now = sizeOf(out);
      if (now != seen) {
        seen = now;
        still.start();
      }
      return still.elapsed() >= 150;
    }, 20000));
    ends.append(seen);
  };
  renderStretch();
  for (int tick = 1; tick <= 30; ++tick) {
    ASSERT_EQ(timers.pending(), 1);
    timers.fireNext();
    test::await(handler->player().play());
    renderStretch();
  }
  // The last tick finds the player playing and pauses it, fading out.
  test::await(handler->player().play());
  timers.fireNext();
  for (int i = 0; i < 20 && timers.pending() > 0; ++i) timers.fireNext();
  ASSERT_TRUE(test::spinUntil([&] { return controller->sleepFade() == 1.0 && !controller->sleepActive(); }));
  EXPECT_FALSE(handler->playingNow());
  EXPECT_DOUBLE_EQ(handler->player().volume(), 1.0) << "whole again for the next play";
  stopPlayer();

  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString measured = dir.filePath("measured.wav");
  ASSERT_TRUE(writeWave(measured, format, file.readAll().mid(from)));
  file.remove();
  // Stretch k is heard at the level the k-th tick set. Its start may still carry what the
  // output had buffered at the level before, so its end is measured: nothing after the pause
  // that ends it was rendered at another level.
  auto levelOf = [&](int k) {
    return soxStat(measured, "RMS lev dB", format.secondsOf(ends.at(k) - from) - 0.4, 0.3).value_or(1000);
  };
  // The first stretches all play at full level; the loudest of them is the reference, so that a
  // gap the output left in one of them on a busy machine does not shift every comparison.
  const double full = std::max({levelOf(0), levelOf(1), levelOf(2)});
  ASSERT_GT(full, -40.0) << "the tone itself sounds";
  struct Expect {
    int tick;
    double fade;
  };
  for (const Expect& e : {Expect{1, 1.0}, Expect{2, 1.0}, Expect{3, 29.0 / 30}, Expect{11, 21.0 / 30},
                          Expect{21, 11.0 / 30}, Expect{30, 2.0 / 30}})
    EXPECT_NEAR(levelOf(e.tick) - full, dB(e.fade), 0.3) << "after tick " << e.tick;
}

// SDL's disk output writes in real time, so the position reports keep pace with the sound.
class TimedRenderTest : public RenderedSoundTest {
 protected:
  void SetUp() override {
    RenderedSoundTest::SetUp();
    out = dir.filePath("out.raw");
    driverBefore = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
  }
  void TearDown() override {
    RenderedSoundTest::TearDown();
    qunsetenv("SDL_DISKAUDIOFILE");
    if (driverBefore.isEmpty()) {
      qunsetenv("SDL_AUDIODRIVER");
    } else {
      qputenv("SDL_AUDIODRIVER", driverBefore);
    }
  }
  QString out;
  QByteArray driverBefore;
};

TEST_F(TimedRenderTest, TheABLoopWrapsBackToAWithoutPlayingPastB) {
  // Three 2 s stretches, each at its own level: 0.8, then 0.4, then 0.1.
  QStringList parts;
  for (const char* level : {"0.8", "0.4", "0.1"}) {
    const QString part = dir.filePath(QString("part%1.wav").arg(parts.size()));
    ASSERT_EQ(test::runTool("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16",
                                    part, "synth", "2", "sine", "440", "vol", level}),
              0);
    parts.append(part);
  }
  // The disk output writes what the player hands it: float samples as they are.
  const SampleFormat format;
  const QString sections = dir.filePath("sections.wav");
  ASSERT_EQ(test::runTool("sox", parts + QStringList{sections}), 0);
  startPlayer(MediaPlayerOptions{"sdl", true});
  play(song(sections, 6000));
  handler->pauseNow();
  for (qint64 mark : {2000, 4000}) {
    test::await(controller->seek(mark));
    ASSERT_TRUE(test::spinUntil([&] { return std::abs(handler->positionNow() - mark) <= 5; }, 20000));
    controller->cycleAbLoop();
  }
  ASSERT_TRUE(controller->abLoop().isComplete());
  test::await(controller->seek(0));
  ASSERT_TRUE(test::spinUntil([&] { return handler->positionNow() <= 5; }, 20000));
  const qint64 resumedAt = sizeOf(out);
  int wraps = 0;
  QObject::connect(handler.get(), &PyloAudioHandler::seeked, [&](qint64) { ++wraps; });
  test::await(handler->playEngine());
  ASSERT_TRUE(test::spinUntil([&] { return sizeOf(out) - resumedAt >= format.bytesFor(9.5); }, 30000));
  stopPlayer();
  EXPECT_GE(wraps, 3);

  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString measured = dir.filePath("measured.wav");
  ASSERT_TRUE(writeWave(measured, format, file.readAll()));
  const double resumedS = format.secondsOf(resumedAt);
  EXPECT_NEAR(soxStat(measured, "RMS lev dB", resumedS + 0.3, 1.4).value_or(1000), dB(0.8 / std::sqrt(2.0)), 1.0)
      << "the first stretch plays once";
  // From the middle of the second stretch on only that stretch sounds: never the loud first one
  // again, and the quiet third never for more than a moment.
  const double from = resumedS + 3.0;
  const std::optional<double> loudest = soxStat(measured, "RMS Pk dB", from, 6.0, 0.2);
  const std::optional<double> quietest = soxStat(measured, "RMS Tr dB", from, 6.0, 0.2);
  ASSERT_TRUE(loudest && quietest);
  EXPECT_NEAR(*loudest, dB(0.4 / std::sqrt(2.0)), 1.5);
  EXPECT_GT(*quietest, dB(0.18 / std::sqrt(2.0)));
}

}  // namespace
}  // namespace pylo
