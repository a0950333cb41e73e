#include "domain/games/beat_grid.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "data/audio/amplitudes.h"
#include "support/audio_fixtures.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kRate = 44100;
constexpr qint64 kSpanStartMs = 4000;
constexpr int kSpanFrames = 3000;

QString samples(qint64 count) { return QString::number(count) + u's'; }

bool sox(const QStringList& args) { return test::runTool(u"sox"_s, args) == 0; }

// A song made from beats: where each beat's sound starts, in samples, and the file.
struct BeatTrack {
  QString path;
  qint64 leadIn = 0;
  double periodSamples = 0;
};

// One beat is `beatSamples` long; the whole is repeated to about 40 s after a lead-in, with
// pink noise under it, and goes through MP3.
std::optional<BeatTrack> layOut(const QString& folder, const QString& beat, qint64 beatSamples, int beatsInSound,
                                qint64 leadIn) {
  const QString line = folder + u"/line.wav"_s;
  const int repeats = int(std::ceil(40.0 * kRate / double(beatSamples)));
  if (!sox({beat, line, u"repeat"_s, QString::number(repeats - 1), u"pad"_s, samples(leadIn)})) return std::nullopt;
  const QString noise = folder + u"/noise.wav"_s;
  const qint64 length = leadIn + qint64(repeats) * beatSamples;
  if (!sox({u"-r"_s, QString::number(kRate), u"-c"_s, u"1"_s, u"-n"_s, u"-b"_s, u"16"_s, noise, u"synth"_s, samples(length),
            u"pinknoise"_s, u"vol"_s, u"0.05"_s}))
    return std::nullopt;
  const QString mixed = folder + u"/mixed.wav"_s;
  if (!sox({u"-m"_s, u"-v"_s, u"1"_s, line, u"-v"_s, u"1"_s, noise, mixed})) return std::nullopt;
  const QString mp3 = folder + u"/song.mp3"_s;
  if (test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s, u"-i"_s, mixed, u"-codec:a"_s,
                                  u"libmp3lame"_s, u"-b:a"_s, u"192k"_s, mp3}) != 0)
    return std::nullopt;
  return BeatTrack{mp3, leadIn, double(beatSamples) / beatsInSound};
}

// A 30 ms click of a decaying 1500 Hz tone, then silence to the next beat.
std::optional<BeatTrack> clickTrack(const QString& folder, double bpm) {
  const auto period = qint64(std::llround(60.0 * kRate / bpm));
  const QString beat = folder + u"/beat.wav"_s;
  if (!sox({u"-r"_s, QString::number(kRate), u"-c"_s, u"1"_s, u"-n"_s, u"-b"_s, u"16"_s, beat, u"synth"_s, u"1323s"_s,
            u"sine"_s, u"1500"_s, u"fade"_s, u"l"_s, u"0"_s, u"1323s"_s, u"1100s"_s, u"vol"_s, u"0.8"_s, u"pad"_s,
            u"0"_s, samples(period - 1323)}))
    return std::nullopt;
  return layOut(folder, beat, period, 1, 1234 * kRate / 1000);
}

// A bar of four beats: kick on one and three, snare on two and four, closed hats on every
// eighth, over a held chord.
std::optional<BeatTrack> drumTrack(const QString& folder, double bpm) {
  const auto period = qint64(std::llround(60.0 * kRate / bpm));
  const qint64 bar = 4 * period;
  const QString rate = QString::number(kRate);
  // The rate goes on the generator too, so that sample counts in the effects are at 44100 Hz.
  const QStringList mono{u"-r"_s, rate, u"-c"_s, u"1"_s, u"-n"_s, u"-b"_s, u"16"_s};
  const QString kick = folder + u"/kick.wav"_s, snare = folder + u"/snare.wav"_s, hat = folder + u"/hat.wav"_s;
  if (!sox(mono + QStringList{kick, u"synth"_s, u"0.18"_s, u"sine"_s, u"140-45"_s, u"fade"_s,
                                                     u"q"_s, u"0.002"_s, u"0.18"_s, u"0.15"_s, u"vol"_s, u"0.9"_s}) ||
      !sox(mono + QStringList{snare, u"synth"_s, u"0.12"_s, u"whitenoise"_s, u"highpass"_s, u"180"_s,
                                                     u"fade"_s, u"q"_s, u"0.001"_s, u"0.12"_s, u"0.1"_s,
                                                     u"vol"_s, u"0.8"_s}) ||
      !sox(mono + QStringList{hat, u"synth"_s, u"0.03"_s, u"whitenoise"_s, u"highpass"_s,
                                                     u"7000"_s, u"fade"_s, u"q"_s, u"0.001"_s, u"0.03"_s, u"0.025"_s,
                                                     u"vol"_s, u"0.15"_s}))
    return std::nullopt;
  QStringList mix{u"-m"_s};
  int part = 0;
  const auto place = [&](const QString& sound, qint64 at) {
    const QString placed = folder + u"/part%1.wav"_s.arg(part++);
    const bool made = sox({sound, placed, u"pad"_s, samples(at)});
    mix << u"-v"_s << u"1"_s << placed;
    return made;
  };
  bool placed = place(kick, 0) && place(kick, 2 * period) && place(snare, period) && place(snare, 3 * period);
  for (int eighth = 0; eighth < 8; ++eighth) placed = placed && place(hat, eighth * period / 2);
  const QString chord = folder + u"/chord.wav"_s;
  placed = placed && sox(mono +
                         QStringList{chord, u"synth"_s, samples(bar), u"sine"_s, u"220"_s, u"sine"_s, u"277"_s,
                                     u"vol"_s, u"0.05"_s});
  mix << u"-v"_s << u"1"_s << chord;
  const QString barFile = folder + u"/bar.wav"_s;
  if (!placed || !sox(mix + QStringList{barFile, u"trim"_s, u"0"_s, samples(bar)})) return std::nullopt;
  return layOut(folder, barFile, bar, 4, 777 * kRate / 1000);
}

bool toolsThere() {
  return !QStandardPaths::findExecutable(u"sox"_s).isEmpty() && !QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty();
}

// Every beat of the sound inside the span lies within `toleranceMs` of a beat of the grid.
void expectOnTheBeat(const BeatGrid& grid, const BeatTrack& track, double bpm, double toleranceMs) {
  EXPECT_NEAR(grid.bpm, bpm, 1.0);
  EXPECT_EQ(grid.start, kSpanStartMs);
  EXPECT_EQ(grid.end, kSpanStartMs + kSpanFrames * 10);
  EXPECT_GE(grid.first, double(grid.start));
  EXPECT_LT(grid.first, grid.start + 60000.0 / grid.bpm);
  const double period = 60000.0 / grid.bpm;
  double worst = 0;
  for (int k = 0;; ++k) {
    const double at = (double(track.leadIn) + k * track.periodSamples) * 1000.0 / kRate;
    if (at >= grid.end) break;
    if (at < grid.start) continue;
    const double off = std::remainder(at - grid.first, period);
    worst = std::max(worst, std::abs(off));
  }
  EXPECT_LE(worst, toleranceMs) << "grid " << grid.bpm << " bpm from " << grid.first;
}

std::optional<BeatGrid> detectIn(const BeatTrack& track) {
  const Expected<std::vector<float>, QString> levels = readLevels(track.path, kSpanStartMs, kSpanFrames);
  if (!levels) {
    ADD_FAILURE() << levels.error().toStdString();
    return std::nullopt;
  }
  EXPECT_EQ(levels->size(), std::size_t(kSpanFrames));
  return detectBeatGrid(std::vector<double>(levels->begin(), levels->end()), int(kSpanStartMs));
}

class ClickTempo : public testing::TestWithParam<double> {};

TEST_P(ClickTempo, IsFoundWithinABeatPerMinuteAndOnTheClicks) {
  PYLO_NEED(toolsThere(), "sox and ffmpeg");
  QTemporaryDir folder;
  const std::optional<BeatTrack> track = clickTrack(folder.path(), GetParam());
  ASSERT_TRUE(track);
  const std::optional<BeatGrid> grid = detectIn(*track);
  ASSERT_TRUE(grid);
  expectOnTheBeat(*grid, *track, GetParam(), 20.0);
  EXPECT_GE(grid->conf, 0.45);
}

// The ends of the range, the octaves and thirds of each other that a comb confuses, and
// tempi whose beat is no whole number of envelope frames.
INSTANTIATE_TEST_SUITE_P(BeatGrid, ClickTempo,
                         testing::Values(50.0, 59.0, 60.0, 72.0, 90.0, 100.0, 117.0, 120.0, 128.0, 140.0, 155.0, 171.0,
                                         180.0, 200.0));

class DrumTempo : public testing::TestWithParam<double> {};

TEST_P(DrumTempo, IsFoundOnTheBeatNotOnTheEighths) {
  PYLO_NEED(toolsThere(), "sox and ffmpeg");
  QTemporaryDir folder;
  const std::optional<BeatTrack> track = drumTrack(folder.path(), GetParam());
  ASSERT_TRUE(track);
  const std::optional<BeatGrid> grid = detectIn(*track);
  ASSERT_TRUE(grid);
  expectOnTheBeat(*grid, *track, GetParam(), 20.0);
  EXPECT_GE(grid->conf, 0.45);
}

INSTANTIATE_TEST_SUITE_P(BeatGrid, DrumTempo, testing::Values(70.0, 96.0, 124.0, 150.0));

TEST(BeatGrid, NoiseAloneHasNoSteadyBeat) {
  PYLO_NEED(toolsThere(), "sox and ffmpeg");
  QTemporaryDir folder;
  const QString noise = folder.path() + u"/noise.flac"_s;
  ASSERT_TRUE(sox({u"-r"_s, u"44100"_s, u"-c"_s, u"1"_s, u"-n"_s, noise, u"synth"_s, u"40"_s, u"pinknoise"_s}));
  const Expected<std::vector<float>, QString> levels = readLevels(noise, kSpanStartMs, kSpanFrames);
  ASSERT_TRUE(levels);
  const std::optional<BeatGrid> grid = detectBeatGrid(std::vector<double>(levels->begin(), levels->end()), 0);
  if (grid) EXPECT_LT(grid->conf, 0.45);
}

}  // namespace
}  // namespace pylo
