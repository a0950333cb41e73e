// Importing a 5,000-song playlist into a generated 100,000-song library: the matcher's
// indexes are built and every row is rated, as the import flow does on the UI thread.
#include <benchmark/benchmark.h>

#include "domain/playlists/import_match.h"
#include "generated_library.h"

namespace {

constexpr int kLibrary = 100000;
constexpr int kRows = 5000;

const pylo::TrackList& library() {
  static const pylo::TrackList songs = pylo::bench::generatedLibrary(kLibrary);
  return songs;
}

// A playlist as files bring them: a fifth by path, a fifth with ISRC-less streaming names that
// differ by a version tag or spelling, a fifth with other lengths, the rest unknown to the library.
const pylo::ImportedPlaylist& playlist() {
  static const pylo::ImportedPlaylist list = [] {
    QRandomGenerator random(11);
    pylo::ImportedPlaylist out;
    out.name = u"Generated"_qs;
    for (int i = 0; i < kRows; ++i) {
      const pylo::Track& song = *library()[random.bounded(kLibrary)];
      pylo::ImportedSong row;
      row.title = song.title;
      row.artist = song.artist;
      row.durationMs = song.durationMs;
      switch (i % 5) {
        case 0: row.path = song.ref; break;
        case 1: row.title += u" (Live)"_qs; break;
        case 2: row.artist = song.artist.toUpper() + u" feat. Someone"_qs; break;
        case 3: row.durationMs += 6000; break;
        default: row.title = pylo::bench::generatedWords(random, 4) + u" - Official Video"_qs; break;
      }
      out.songs.append(row);
    }
    out.rows = kRows;
    return out;
  }();
  return list;
}

void BM_PlanImport(benchmark::State& state) {
  const pylo::TrackList& songs = library();
  const pylo::ImportedPlaylist& rows = playlist();
  int matched = 0;
  for (auto _ : state) {
    const pylo::ImportPlan plan = pylo::planImport(rows, songs);
    matched = plan.matched;
    benchmark::DoNotOptimize(plan.ids.data());
  }
  state.counters["matched"] = matched;
}
BENCHMARK(BM_PlanImport)->Unit(benchmark::kMillisecond);

// The rating alone, with indexes built once: what re-matching placeholders costs per row.
void BM_MatchRows(benchmark::State& state) {
  const pylo::ImportMatcher matcher(library());
  const pylo::ImportedPlaylist& rows = playlist();
  for (auto _ : state)
    for (const pylo::ImportedSong& row : rows.songs) benchmark::DoNotOptimize(matcher.match(row).tier);
}
BENCHMARK(BM_MatchRows)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The indexes alone: the one linear pass over the library.
void BM_BuildIndexes(benchmark::State& state) {
  for (auto _ : state) {
    const pylo::ImportMatcher matcher(library());
    benchmark::DoNotOptimize(&matcher);
  }
}
BENCHMARK(BM_BuildIndexes)->Unit(benchmark::kMillisecond);

}  // namespace
