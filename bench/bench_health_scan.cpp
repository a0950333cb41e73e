// The library tools' results at 100,000 songs: the health report and the duplicate groups
// from the scan's facts (computed once per scan, read on every rebuild of the screen), and the
// choice of files worth hashing.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "domain/tools/library_health.h"
#include "generated_library.h"
#include "state/tools/library_tools_controller.h"

namespace pylo {
namespace {

constexpr int kSongs = 100000;

const TrackList& library() {
  static const TrackList songs = bench::generatedLibrary(kSongs);
  return songs;
}

// A scan's facts: sizes that repeat for one file in fifty, a hash for those, rates for all.
const FactsMap& facts() {
  static const FactsMap map = [] {
    QRandomGenerator random(11);
    FactsMap out;
    out.reserve(kSongs);
    for (const TrackPtr& track : library()) {
      FileFacts f;
      f.id = track->id;
      const bool twin = random.bounded(50) == 0;
      f.sizeBytes = twin ? 4'000'000 + random.bounded(200) : 3'000'000 + qint64(random.bounded(90'000'000));
      f.kbps = 96 + int(random.bounded(260));
      if (twin) f.hash = QString::number(f.sizeBytes, 16);
      out.insert(track->id, f);
    }
    return out;
  }();
  return map;
}

void BM_HealthReport(benchmark::State& state) {
  const TrackList& songs = library();
  const FactsMap& map = facts();
  for (auto _ : state) {
    QMap<HealthIssue, TrackList> report;
    for (const TrackPtr& track : songs) {
      const auto it = map.constFind(track->id);
      for (HealthIssue issue : healthIssuesOf(*track, it == map.cend() ? nullptr : &*it)) report[issue].append(track);
    }
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_HealthReport)->Unit(benchmark::kMillisecond);

void BM_FindDuplicates(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(findDuplicates(library(), facts()));
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);

void BM_HashCandidates(benchmark::State& state) {
  QHash<QString, qint64> sizes;
  for (const FileFacts& f : facts()) sizes.insert(f.id, f.sizeBytes);
  for (auto _ : state) benchmark::DoNotOptimize(hashCandidates(sizes));
}
BENCHMARK(BM_HashCandidates)->Unit(benchmark::kMillisecond);

// What the screen asks on a rebuild while the list and the facts stay: the kept answers.
void BM_ControllerReportKept(benchmark::State& state) {
  LibraryToolsController tools({});
  const TrackList& songs = library();
  benchmark::DoNotOptimize(tools.report(songs));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools.report(songs));
    benchmark::DoNotOptimize(tools.duplicates(songs));
  }
}
BENCHMARK(BM_ControllerReportKept)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pylo
