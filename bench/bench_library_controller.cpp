// The library controller's answers on a generated 100,000-song library, as the screens ask for
// them: a new search keystroke (matched once, ranked and put in the search view's order), the
// same keystroke answered from the held results, and the songs tab's list after the songs changed.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "generated_library.h"
#include "generated_controller.h"

namespace {

using namespace pylo;

constexpr int kSongs = 100000;

struct Library : bench::GeneratedController {
  Library() : GeneratedController(bench::generatedLibrary(kSongs)) {}
};

Library& library() {
  static Library held;
  return held;
}

// Two queries in turn, so that every call misses the held results.
void BM_ControllerKeystroke(benchmark::State& state) {
  LibraryController& controller = library().controller;
  const QString typed[] = {u"lamor"_qs, u"lamort"_qs};
  int turn = 0;
  for (auto _ : state) {
    const QString& query = typed[turn++ % 2];
    benchmark::DoNotOptimize(controller.searchSongsBest(query).size());
    benchmark::DoNotOptimize(controller.searchSongsSorted(query).size());
  }
}
BENCHMARK(BM_ControllerKeystroke)->Unit(benchmark::kMillisecond);

// A rebuild of the search screen while the user reads: everything from the held results.
void BM_ControllerHeldSearch(benchmark::State& state) {
  LibraryController& controller = library().controller;
  const QString query = u"lamor"_qs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(controller.searchSongsBest(query).size());
    benchmark::DoNotOptimize(controller.searchSongsSorted(query).size());
    benchmark::DoNotOptimize(controller.searchAlbums(query).size());
    benchmark::DoNotOptimize(controller.searchArtists(query).size());
    benchmark::DoNotOptimize(controller.sortedSongs().size());
  }
}
BENCHMARK(BM_ControllerHeldSearch)->Unit(benchmark::kMicrosecond);

// The songs tab's list and the album groups after the tags changed.
void BM_ControllerAfterATagChange(benchmark::State& state) {
  LibraryController& controller = library().controller;
  for (auto _ : state) {
    controller.noteTagsChanged();
    benchmark::DoNotOptimize(controller.sortedSongs().size());
    benchmark::DoNotOptimize(controller.albums().size());
  }
}
BENCHMARK(BM_ControllerAfterATagChange)->Unit(benchmark::kMillisecond);

}  // namespace
