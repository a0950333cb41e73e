#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "mixer_fixtures.h"
#include "playback/mixer/mixer_engine.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using std::chrono::microseconds;

class FailingOutput final : public MixerOutput {
 public:
  std::optional<QString> open(MixerCore&) override { return u"no device"_s; }
  void close() override {}
};

MixerEngine::Source sineSource(double seconds) {
  return std::make_shared<const SoundBuffer>(test::sine(440, 0.5, qint64(seconds * 44100)));
}

TEST(MixerEngine, EveryCallBeforeStartIsNeutral) {
  MixerEngine engine(test::offlineOutput);
  const MixerEngine::Source source = sineSource(0.1);
  EXPECT_FALSE(engine.play(source));
  engine.stopHandle(1);
  engine.setPause(1, true);
  engine.seek(1, microseconds(5));
  engine.setSpeed(1, 2);
  engine.setVolume(1, 0.5);
  engine.watchSpectrum(true);
  EXPECT_EQ(engine.position(1), microseconds::zero());
  EXPECT_TRUE(engine.spectrum().empty());
  EXPECT_FALSE(test::await(engine.loadFile(u"/nowhere.wav"_s)));
  EXPECT_FALSE(test::await(engine.loadAsset(u"assets/beats/kick.wav"_s)));
  EXPECT_EQ(engine.core(), nullptr);
}

TEST(MixerEngine, AFailedStartIsUnavailableUntilAStartSucceeds) {
  bool fail = true;
  MixerEngine engine([&fail]() -> std::unique_ptr<MixerOutput> {
    if (fail) return std::make_unique<FailingOutput>();
    return test::offlineOutput();
  });
  EXPECT_FALSE(test::await(engine.start()));
  EXPECT_TRUE(engine.unavailable());
  EXPECT_FALSE(engine.started());
  fail = false;
  EXPECT_TRUE(test::await(engine.start()));
  EXPECT_TRUE(test::await(engine.start()));
  EXPECT_FALSE(engine.unavailable());
  test::await(engine.stop());
  EXPECT_FALSE(engine.started());
  EXPECT_FALSE(engine.unavailable());
}

TEST(MixerEngine, SpeedAndVolumeAreClampedOnTheWay) {
  MixerEngine engine(test::offlineOutput);
  ASSERT_TRUE(test::await(engine.start()));
  const MixerEngine::Source source = std::make_shared<const SoundBuffer>(test::ramp(20000));
  const auto handle = engine.play(source);
  ASSERT_TRUE(handle);
  engine.setSpeed(*handle, 10.0);
  test::renderLeft(*engine.core(), 1000);
  EXPECT_EQ(engine.position(*handle), microseconds(std::llround(4000 * 1e6 / 44100)));
  engine.setSpeed(*handle, 0.0);
  engine.setVolume(*handle, 1.7);
  const std::vector<float> left = test::renderLeft(*engine.core(), 100);
  EXPECT_NEAR(left[50], (4000 + 50 * 0.06) / 32768.0, 1e-4);
}

TEST(MixerEngine, SpectrumIsThereOnlyWhileWatchedAndStopEndsTheWatch) {
  MixerEngine engine(test::offlineOutput);
  ASSERT_TRUE(test::await(engine.start()));
  EXPECT_TRUE(engine.spectrum().empty());
  engine.watchSpectrum(true);
  engine.watchSpectrum(true);
  EXPECT_EQ(engine.spectrum().size(), 256u);
  engine.watchSpectrum(false);
  EXPECT_TRUE(engine.spectrum().empty());
  engine.watchSpectrum(true);
  test::await(engine.stop());
  EXPECT_FALSE(engine.watching());
  ASSERT_TRUE(test::await(engine.start()));
  EXPECT_TRUE(engine.spectrum().empty());
}

TEST(MixerEngine, DecodesASongThroughFfmpegAndAnAssetFromTheProgram) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"tone.flac"_s);
  ASSERT_TRUE(test::makeTone(path, {0.5, 440, 48000, 1}));
  MixerEngine engine(test::offlineOutput);
  ASSERT_TRUE(test::await(engine.start()));
  const std::optional<MixerEngine::Source> song = test::await(engine.loadFile(path));
  ASSERT_TRUE(song);
  EXPECT_EQ((*song)->rate, 44100);
  EXPECT_NEAR(double(MixerEngine::length(*song).count()), 500000.0, 2000.0);
  EXPECT_FALSE(test::await(engine.loadFile(dir.filePath(u"missing.mp3"_s))));
  const std::optional<MixerEngine::Source> kick = test::await(engine.loadAsset(u"assets/beats/kick.wav"_s));
  ASSERT_TRUE(kick);
  EXPECT_GT((*kick)->frames(), 1000);
  EXPECT_FALSE(test::await(engine.loadAsset(u"assets/beats/none.wav"_s)));
}

TEST(MixerEngine, DisposingASoundStopsItsVoices) {
  MixerEngine engine(test::offlineOutput);
  ASSERT_TRUE(test::await(engine.start()));
  MixerEngine::Source source = sineSource(1);
  const auto handle = engine.play(source);
  ASSERT_TRUE(handle);
  test::renderLeft(*engine.core(), 64);
  EXPECT_GT(engine.position(*handle), microseconds::zero());
  test::await(engine.dispose(std::move(source)));
  const std::vector<float> left = test::renderLeft(*engine.core(), 64);
  EXPECT_EQ(engine.position(*handle), microseconds::zero());
  for (float v : left) ASSERT_EQ(v, 0.0f);
}

// The real output path through SDL's dummy driver: it pulls the core on its own thread.
TEST(MixerEngine, PlaysThroughSdl) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  MixerEngine engine;
  ASSERT_TRUE(test::await(engine.start()));
  const auto handle = engine.play(sineSource(5));
  ASSERT_TRUE(handle);
  EXPECT_TRUE(test::spinUntil([&] { return engine.position(*handle) > microseconds(20000); }));
  test::await(engine.stop());
  EXPECT_FALSE(engine.started());
}

}  // namespace
}  // namespace pylo
