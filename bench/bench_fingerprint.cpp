// Fingerprinting a song: its first two minutes of 44.1 kHz stereo, resampled to 11025 Hz,
// fingerprinted and encoded; a whole 3-minute song the same way; and fpcalc on the same
// samples, for the ratio between the two.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "data/chromaprint/chromaprint.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kRate = 44100;
constexpr int kSeconds = 121;
constexpr int kSongSeconds = 180;

// A changing chord over noise, so the fingerprint has something to say.
std::vector<std::int16_t> chordsOverNoise(int seconds) {
  std::vector<std::int16_t> out(std::size_t(kRate) * seconds * 2);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> noise(-0.05, 0.05);
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    const double t = double(i) / kRate;
    const double root = 220.0 * std::pow(2.0, double(int(t / 2) % 12) / 12.0);
    const double v = 0.3 * std::sin(2 * std::numbers::pi * root * t) + 0.2 * std::sin(2 * std::numbers::pi * root * 1.5 * t) + noise(random);
    out[2 * i] = std::int16_t(v * 32767);
    out[2 * i + 1] = std::int16_t(v * 0.8 * 32767);
  }
  return out;
}

const std::vector<std::int16_t>& songPcm() {
  static const std::vector<std::int16_t> pcm = chordsOverNoise(kSeconds);
  return pcm;
}

const std::vector<std::int16_t>& threeMinutePcm() {
  static const std::vector<std::int16_t> pcm = chordsOverNoise(kSongSeconds);
  return pcm;
}

void BM_FingerprintTwoMinutes(benchmark::State& state) {
  const std::vector<std::int16_t>& pcm = songPcm();
  for (auto _ : state) benchmark::DoNotOptimize(chromaprint::fromPcm(pcm, 2, false, kRate));
}
BENCHMARK(BM_FingerprintTwoMinutes)->Unit(benchmark::kMillisecond);

void BM_FingerprintThreeMinuteSong(benchmark::State& state) {
  const std::vector<std::int16_t>& pcm = threeMinutePcm();
  for (auto _ : state) benchmark::DoNotOptimize(chromaprint::fromPcm(pcm, 2, false, kRate));
}
BENCHMARK(BM_FingerprintThreeMinuteSong)->Unit(benchmark::kMillisecond);

// fpcalc on the same samples as raw PCM, the process start included.
void fpcalcOn(benchmark::State& state, const std::vector<std::int16_t>& pcm) {
  if (QStandardPaths::findExecutable(u"fpcalc"_s).isEmpty()) {
    state.SkipWithError("fpcalc (libchromaprint-tools) is not installed");
    return;
  }
  QTemporaryDir dir;
  const QString raw = dir.filePath(u"song.raw"_s);
  QFile file(raw);
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char*>(pcm.data()), qint64(pcm.size() * 2));
  file.close();
  for (auto _ : state) {
    QProcess fpcalc;
    fpcalc.start(u"fpcalc"_s, {u"-format"_s, u"s16le"_s, u"-rate"_s, QString::number(kRate), u"-channels"_s, u"2"_s, raw});
    fpcalc.waitForFinished(60000);
    benchmark::DoNotOptimize(fpcalc.readAllStandardOutput());
  }
}

void BM_FpcalcTwoMinutes(benchmark::State& state) { fpcalcOn(state, songPcm()); }
BENCHMARK(BM_FpcalcTwoMinutes)->Unit(benchmark::kMillisecond);

void BM_FpcalcThreeMinuteSong(benchmark::State& state) { fpcalcOn(state, threeMinutePcm()); }
BENCHMARK(BM_FpcalcThreeMinuteSong)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pylo
