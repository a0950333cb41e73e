#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "playback/mixer/mixer_core.h"
#include "playback/mixer/mixer_engine.h"
#include "playback/mixer/frequency_magnitudes.h"
#include "mixer_fixtures.h"

namespace pylo {
namespace {

using test::renderLeft;

MixerCommand playCommand(MixerCore& core, const SoundBuffer& source, int& slot, quint32& generation,
                         bool hold = false) {
  slot = core.claimSlot();
  generation = core.nextGeneration(slot);
  MixerCommand c{MixerCommand::Kind::play, slot, generation, &source};
  c.value = 1.0;
  c.holdAtEnd = hold;
  return c;
}

struct FaderCase {
  double x;
  double a;
  double b;
};

class CrossfadeCurve : public ::testing::TestWithParam<FaderCase> {};

TEST_P(CrossfadeCurve, IsEqualPower) {
  const FaderCase c = GetParam();
  EXPECT_NEAR(crossfadeGain(true, c.x), c.a, 1e-4);
  EXPECT_NEAR(crossfadeGain(false, c.x), c.b, 1e-4);
  EXPECT_NEAR(std::pow(crossfadeGain(true, c.x), 2) + std::pow(crossfadeGain(false, c.x), 2), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Positions, CrossfadeCurve,
                         ::testing::Values(FaderCase{-1, 1, 0}, FaderCase{0, 0.7071, 0.7071}, FaderCase{1, 0, 1},
                                           FaderCase{-3, 1, 0}, FaderCase{2.5, 0, 1},
                                           FaderCase{-0.5, 0.9239, 0.3827}, FaderCase{0.5, 0.3827, 0.9239}));

struct SpeedCase {
  double asked;
  double heard;
};

class Varispeed : public ::testing::TestWithParam<SpeedCase> {};

// A ramp played at a speed reads, at output frame f, the ramp's value at f × speed.
TEST_P(Varispeed, ReadsTheSoundAtItsSpeedWithinTheLimits) {
  MixerCore core;
  const SoundBuffer source = test::ramp(30000);
  int slot = 0;
  quint32 generation = 0;
  ASSERT_TRUE(core.push(playCommand(core, source, slot, generation)));
  MixerCommand speed{MixerCommand::Kind::speed, slot, generation};
  speed.value = GetParam().asked;
  ASSERT_TRUE(core.push(speed));
  const std::vector<float> left = renderLeft(core, 5000, 441);
  const double s = GetParam().heard;
  for (int f = 0; f < 5000; f += 37) {
    const double expected = double(f) * s / 32768.0;
    if (double(f) * s >= 29999) break;
    ASSERT_NEAR(left[std::size_t(f)], expected, 1e-4) << "frame " << f;
  }
  EXPECT_NEAR(core.positionOf(slot), std::min(5000 * s, 30000.0), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Varispeed,
                         ::testing::Values(SpeedCase{0.06, 0.06}, SpeedCase{0.5, 0.5}, SpeedCase{1, 1},
                                           SpeedCase{1.37, 1.37}, SpeedCase{4, 4}, SpeedCase{0, 0.06},
                                           SpeedCase{0.01, 0.06}, SpeedCase{10, 4}));

TEST(MixerCore, VolumeScalesAndOneShotVoicesEndWhileHeldOnesStay) {
  MixerCore core;
  const SoundBuffer source = test::sine(1000, 0.5, 300);
  int oneShot = 0, held = 0;
  quint32 g1 = 0, g2 = 0;
  ASSERT_TRUE(core.push(playCommand(core, source, oneShot, g1)));
  ASSERT_TRUE(core.push(playCommand(core, source, held, g2, true)));
  MixerCommand quiet{MixerCommand::Kind::volume, held, g2};
  quiet.value = 0.0;
  core.push(quiet);
  const std::vector<float> left = renderLeft(core, 1000);
  EXPECT_NEAR(left[11], float(source.samples[22]) / 32768.0f, 1e-6);
  EXPECT_EQ(core.stateOf(oneShot, g1), MixerCore::VoiceState::gone);
  EXPECT_EQ(core.stateOf(held, g2), MixerCore::VoiceState::live);
  EXPECT_TRUE(core.endedAt(held));
  EXPECT_DOUBLE_EQ(core.positionOf(held), 300.0);
  MixerCommand back{MixerCommand::Kind::seek, held, g2};
  back.value = 10;
  core.push(back);
  renderLeft(core, 1);
  EXPECT_FALSE(core.endedAt(held));
}

TEST(MixerCore, PausedVoicesKeepTheirPlaceAndStoppedOnesFreeTheirSlot) {
  MixerCore core;
  const SoundBuffer source = test::ramp(10000);
  int slot = 0;
  quint32 g = 0;
  MixerCommand play = playCommand(core, source, slot, g);
  play.paused = true;
  core.push(play);
  renderLeft(core, 512);
  EXPECT_DOUBLE_EQ(core.positionOf(slot), 0.0);
  core.push({MixerCommand::Kind::resume, slot, g});
  renderLeft(core, 512);
  EXPECT_DOUBLE_EQ(core.positionOf(slot), 512.0);
  core.push({MixerCommand::Kind::stop, slot, g});
  renderLeft(core, 1);
  EXPECT_EQ(core.stateOf(slot, g), MixerCore::VoiceState::gone);
  EXPECT_EQ(core.claimSlot(), slot);
}

// A tone centred on bin 32 reads its amplitude there and almost nothing away from it.
TEST(MixerSpectrum, AKnownToneLightsItsBin) {
  MixerCore core;
  const double frequency = 32.0 * 44100 / 512;
  const SoundBuffer source = test::sine(frequency, 0.5, 8192);
  int slot = 0;
  quint32 g = 0;
  core.push(playCommand(core, source, slot, g));
  renderLeft(core, 4096);
  std::array<float, MixerCore::analysisSize> latest;
  core.latestOutput(latest);
  std::array<float, spectrumBins> magnitudes;
  spectrumOf(latest, magnitudes);
  EXPECT_NEAR(magnitudes[32], 0.5, 0.01);
  EXPECT_NEAR(magnitudes[31], 0.25, 0.01);
  EXPECT_NEAR(magnitudes[33], 0.25, 0.01);
  for (int k = 0; k < spectrumBins; ++k)
    if (std::abs(k - 32) > 1) EXPECT_LT(magnitudes[std::size_t(k)], 0.002) << "bin " << k;
}

TEST(MixerSpectrum, SilenceReadsZero) {
  std::array<float, spectrumInput> silence{};
  std::array<float, spectrumBins> magnitudes;
  spectrumOf(silence, magnitudes);
  for (float m : magnitudes) EXPECT_EQ(m, 0.0f);
}

// Where the impulses of a one-frame pad on every step land.
std::vector<qint64> impulseFrames(const std::vector<float>& left) {
  std::vector<qint64> at;
  for (std::size_t i = 0; i < left.size(); ++i)
    if (left[i] != 0.0f) at.push_back(qint64(i));
  return at;
}

// Step n after the start sounds at round(n × 60 / (bpm × 4) × 44100), computed exactly.
qint64 exactStep(qint64 n, int bpm) {
  return qint64(std::llround(static_cast<long double>(n) * 60 * 44100 / (static_cast<long double>(bpm) * 4)));
}

TEST(MixerSequencer, StepTimesAreExactOverTenMinutesAt174) {
  MixerCore core;
  SoundBuffer impulse;
  impulse.samples = {16384, 16384};
  SequencePattern pattern;
  pattern.count = 1;
  pattern.sources[0] = &impulse;
  pattern.masks[0] = 0xFFFF;
  MixerCommand sequence{MixerCommand::Kind::sequence};
  sequence.pattern = &pattern;
  core.push(sequence);
  MixerCommand start{MixerCommand::Kind::seqStart};
  start.value = 174;
  core.push(start);
  const qint64 tenMinutes = 10LL * 60 * 44100;
  const std::vector<qint64> at = impulseFrames(renderLeft(core, tenMinutes, 441));
  ASSERT_GT(at.size(), 6900u);
  for (std::size_t k = 0; k < at.size(); ++k) ASSERT_EQ(at[k], exactStep(qint64(k) + 1, 174)) << "step " << k;
  EXPECT_EQ(qint64(at.size()), core.stepsSounded());
  EXPECT_GT(exactStep(qint64(at.size()) + 1, 174), tenMinutes - 1);
  EXPECT_EQ(core.lastStep(), int((at.size() - 1) & 15));
}

TEST(MixerSequencer, OnlyTheStepsOfTheMaskSoundAndATempoChangeKeepsThePlace) {
  MixerCore core;
  SoundBuffer impulse;
  impulse.samples = {16384, 16384};
  SequencePattern pattern;
  pattern.count = 1;
  pattern.sources[0] = &impulse;
  pattern.masks[0] = (1u << 0) | (1u << 8);
  MixerCommand sequence{MixerCommand::Kind::sequence};
  sequence.pattern = &pattern;
  core.push(sequence);
  MixerCommand start{MixerCommand::Kind::seqStart};
  start.value = 120;
  core.push(start);
  const qint64 step = 5512;  // 125 ms at 120 BPM, rounded per step from the start
  std::vector<qint64> at = impulseFrames(renderLeft(core, 40 * step));
  // Steps 0 to 39 have sounded; the pad is on at 0 and 8 of every sixteen.
  ASSERT_EQ(at.size(), 5u);
  for (std::size_t k = 0; k < at.size(); ++k) EXPECT_EQ(at[k], exactStep(qint64(8 * k + 1), 120));
  const qint64 changedAt = core.clock();
  const qint64 soundedBefore = core.stepsSounded();
  MixerCommand faster{MixerCommand::Kind::seqTempo};
  faster.value = 240;
  core.push(faster);
  at = impulseFrames(renderLeft(core, 40 * step));
  ASSERT_FALSE(at.empty());
  // The k-th step after the change sounds k + 1 new periods after it; the loop's place is kept.
  qint64 k = 0;
  while ((soundedBefore + k) % 8 != 0) ++k;
  EXPECT_EQ(at[0], MixerCore::stepOffset(k + 1, 240, 44100));
  EXPECT_GT(changedAt, 0);
}

}  // namespace
}  // namespace pylo
