// The waveform of a ten-minute song: the whole file decoded and reduced to 240 readings,
// as the store's worker does on a cache miss.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include "data/audio/amplitudes.h"
#include "data/audio/waveforms.h"

namespace {

// Ten minutes of a sweeping tone, made once per format.
QString tenMinuteSong(QTemporaryDir& dir, const QString& extension) {
  const QString path = dir.filePath("song." + extension);
  QProcess sox;
  sox.start("sox", {"-n", "-r", "44100", "-c", "2", path, "synth", "600", "sine", "100-4000", "vol", "0.5"});
  sox.waitForFinished(300000);
  return sox.exitCode() == 0 ? path : QString();
}

void waveformOf(benchmark::State& state, const char* extension) {
  QTemporaryDir dir;
  const QString song = tenMinuteSong(dir, QString::fromLatin1(extension));
  if (song.isEmpty()) {
    state.SkipWithError("sox could not make the song");
    return;
  }
  for (auto _ : state) {
    auto readings = pylo::readAmplitudes(song, pylo::Waveforms::bars);
    if (!readings) state.SkipWithError("the song could not be read");
    benchmark::DoNotOptimize(pylo::Waveforms::shapeOf(*readings));
  }
}

void BM_WaveformOfTenMinutesFlac(benchmark::State& state) { waveformOf(state, "flac"); }
void BM_WaveformOfTenMinutesWav(benchmark::State& state) { waveformOf(state, "wav"); }

BENCHMARK(BM_WaveformOfTenMinutesFlac)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WaveformOfTenMinutesWav)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
