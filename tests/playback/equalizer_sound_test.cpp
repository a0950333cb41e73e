#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "playback/media_player.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/rendered_wave.h"

namespace pylo {
namespace {

using test::dB;
using test::soxStat;

// The effects heard on a real mpv player rendering into a file as fast as it can.
class EqualizerSoundTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Stretches of stereo sine tones, one after another: frequency, seconds, amplitude.
  struct Stretch {
    int hz;
    double seconds;
    double amplitude;
    bool antiPhase = false;
  };
  QString tones(const QString& name, const QList<Stretch>& stretches) {
    QStringList parts;
    for (const Stretch& s : stretches) {
      const QString part = dir.filePath(QStringLiteral("%1-%2.wav").arg(name).arg(parts.size()));
      QStringList args{"-n", "-r", "44100", "-c", "2", "-b", "16", part, "synth", QString::number(s.seconds),
                       "sine", QString::number(s.hz), "vol", QString::number(s.amplitude)};
      if (s.antiPhase) args << "remix" << "1" << "1v-1";
      if (test::runTool("sox", args) != 0) return {};
      parts << part;
    }
    const QString joined = dir.filePath(name + ".wav");
    if (parts.size() == 1) return parts.first();
    return test::runTool("sox", parts + QStringList{joined}) == 0 ? joined : QString();
  }

  // Plays the file through to its end and gives the rendered sound as a wave file;
  // `whilePlaying` runs after the start.
  QString render(const QString& song, const AudioEffects& effects,
                 const std::function<void(MediaPlayer&)>& whilePlaying = {}) {
    const QString pcm = dir.filePath(QStringLiteral("out%1.wav").arg(++renders));
    auto player = std::make_unique<MediaPlayer>(MediaPlayerOptions{"pcm", true, pcm});
    if (!player->isAvailable()) return {};
    player->setEffects(effects);
    if (!test::await(player->setSources({PlayableSource{QUrl::fromLocalFile(song), {}}}, 0, 0, nullptr)))
      return {};
    test::await(player->play());
    if (whilePlaying) whilePlaying(*player);
    if (!test::spinUntil([&] { return player->processingState() == ProcessingState::completed; }, 30000))
      return {};
    player.reset();
    const QString measured = pcm + ".measured.wav";
    return test::pcmToWave(pcm, measured) ? measured : QString();
  }

  double rms(const QString& wave, double fromS, double lengthS) {
    return soxStat(wave, "RMS lev dB", fromS, lengthS).value_or(1000);
  }
  double peak(const QString& wave) { return soxStat(wave, "Pk lev dB", 0, 100).value_or(1000); }

  QTemporaryDir dir;
  int renders = 0;
};

TEST_F(EqualizerSoundTest, ABandRaisedBy12dBLiftsItsToneByAboutThatAndLeavesOthersAlone) {
  const QString song = tones("bands", {{1000, 1.5, 0.05}, {100, 1.5, 0.05}});
  ASSERT_FALSE(song.isEmpty());
  const QString flat = render(song, AudioEffects{});
  AudioEffects raised;
  raised.bands[5] = 12;
  const QString lifted = render(song, raised);
  ASSERT_FALSE(flat.isEmpty());
  ASSERT_FALSE(lifted.isEmpty());
  EXPECT_NEAR(rms(flat, 0.2, 1.0), dB(0.05 / std::sqrt(2.0)), 0.5) << "flat bands change nothing";
  EXPECT_NEAR(rms(lifted, 0.2, 1.0) - rms(flat, 0.2, 1.0), 12.0, 1.0);
  EXPECT_NEAR(rms(lifted, 1.7, 1.0) - rms(flat, 1.7, 1.0), 0.0, 0.5) << "100 Hz stays";
}

TEST_F(EqualizerSoundTest, TheLimiterKeepsABoostedFullScaleToneBelowZeroDbfs) {
  const QString song = tones("loud", {{1000, 2.0, 0.99}});
  ASSERT_FALSE(song.isEmpty());
  AudioEffects boosted;
  boosted.bands[5] = 12;
  boosted.volumeBoost = true;
  const QString out = render(song, boosted);
  ASSERT_FALSE(out.isEmpty());
  EXPECT_LT(peak(out), 0.0);
  EXPECT_GT(rms(out, 0.3, 1.5), -6.0) << "limited, not silenced";
}

TEST_F(EqualizerSoundTest, BassBoostLiftsTheLowEndAndLeavesTheTreble) {
  const QString song = tones("bass", {{40, 1.5, 0.05}, {4000, 1.5, 0.05}});
  ASSERT_FALSE(song.isEmpty());
  const QString flat = render(song, AudioEffects{});
  AudioEffects bass;
  bass.bassBoost = true;
  const QString boosted = render(song, bass);
  ASSERT_FALSE(flat.isEmpty());
  ASSERT_FALSE(boosted.isEmpty());
  EXPECT_NEAR(rms(boosted, 0.3, 1.0) - rms(flat, 0.3, 1.0), bassBoostDb, 1.0);
  EXPECT_NEAR(rms(boosted, 1.8, 1.0) - rms(flat, 1.8, 1.0), 0.0, 0.5);
}

TEST_F(EqualizerSoundTest, SurroundWidensWhatDiffersBetweenTheChannelsOnly) {
  const QString song = tones("wide", {{440, 1.5, 0.05}, {440, 1.5, 0.05, true}});
  ASSERT_FALSE(song.isEmpty());
  AudioEffects wide;
  wide.surround = true;
  const QString out = render(song, wide);
  ASSERT_FALSE(out.isEmpty());
  const double level = dB(0.05 / std::sqrt(2.0));
  EXPECT_NEAR(rms(out, 0.2, 1.0), level, 0.5) << "the same sound in both channels stays";
  EXPECT_NEAR(rms(out, 1.7, 1.0), level + dB(surroundWidth), 0.5);
}

TEST_F(EqualizerSoundTest, ChangesWhilePlayingLeaveNoGap) {
  const QString song = tones("steady", {{1000, 6.0, 0.05}});
  ASSERT_FALSE(song.isEmpty());
  const QString out = render(song, AudioEffects{}, [](MediaPlayer& player) {
    for (int step = 0; step < 6; ++step) {
      test::spinUntil([&] { return player.positionMs() >= 800 * (step + 1); }, 10000);
      AudioEffects next;
      next.bands[5] = step % 2 ? -6 : 6;
      next.bassBoost = step % 3 == 0;
      player.setEffects(next);
    }
  });
  ASSERT_FALSE(out.isEmpty());
  const std::optional<double> quietest = soxStat(out, "RMS Tr dB", 0.1, 5.8, 0.02);
  ASSERT_TRUE(quietest.has_value());
  EXPECT_GT(*quietest, dB(0.05 / std::sqrt(2.0)) - 9.0);
}

}  // namespace
}  // namespace pylo
