// The beat grid of a four-minute song: the loudness of its analysed half minute read from
// the file and the grid found in it, as the analysis worker does; and the detector alone
// over the song's whole envelope. Budget: under 1 s on one core.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include "data/audio/amplitudes.h"
#include "domain/games/beat_grid.h"

namespace {

bool sox(const QStringList& args) {
  QProcess process;
  process.start("sox", args);
  process.waitForFinished(300000);
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Four minutes of a click on every beat at 128 bpm over pink noise, as FLAC.
QString fourMinuteSong(QTemporaryDir& dir) {
  const QString beat = dir.filePath("beat.wav");
  const QString line = dir.filePath("line.wav");
  const QString noise = dir.filePath("noise.wav");
  const QString song = dir.filePath("song.flac");
  const bool made =
      sox({"-r", "44100", "-c", "1", "-n", "-b", "16", beat, "synth", "1323s", "sine", "1500", "vol", "0.8", "pad", "0",
           "19348s"}) &&
      sox({beat, line, "repeat", "511"}) &&
      sox({"-r", "44100", "-c", "1", "-n", "-b", "16", noise, "synth", "240", "pinknoise", "vol", "0.05"}) &&
      sox({"-m", line, noise, song, "trim", "0", "240"});
  return made ? song : QString();
}

void BM_BeatGridOfFourMinuteSong(benchmark::State& state) {
  QTemporaryDir dir;
  const QString song = fourMinuteSong(dir);
  if (song.isEmpty()) {
    state.SkipWithError("sox could not make the song");
    return;
  }
  // The span of a 240 s song: 72 s to 102 s.
  for (auto _ : state) {
    const auto levels = pylo::readLevels(song, 72000, 3000);
    if (!levels) state.SkipWithError("the song could not be read");
    benchmark::DoNotOptimize(pylo::detectBeatGrid(std::vector<double>(levels->begin(), levels->end()), 72000));
  }
}

void BM_DetectBeatGridOverFourMinutes(benchmark::State& state) {
  QTemporaryDir dir;
  const QString song = fourMinuteSong(dir);
  const auto levels = song.isEmpty() ? pylo::Expected<std::vector<float>, QString>(pylo::Unexpected{QString()})
                                     : pylo::readLevels(song, 0, 24000);
  if (!levels) {
    state.SkipWithError("the song could not be made or read");
    return;
  }
  const std::vector<double> envelope(levels->begin(), levels->end());
  for (auto _ : state) benchmark::DoNotOptimize(pylo::detectBeatGrid(envelope, 0));
}

BENCHMARK(BM_BeatGridOfFourMinuteSong)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DetectBeatGridOverFourMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
