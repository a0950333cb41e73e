// The songs tab's rows on a generated 100,000-song library: the first rows from a loaded
// library, a sort change through to repainted rows, a scan batch mapped onto row inserts,
// and selecting every song.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "generated_library.h"
#include "generated_controller.h"
#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"
#include "ui/library/library_songs_model.h"

namespace {

using namespace pylo;

constexpr int kSongs = 100000;
// The rows a tall window shows at once.
constexpr int kScreenRows = 20;

struct Library : bench::GeneratedController {
  Library() : GeneratedController(bench::generatedLibrary(kSongs)) {}
  SelectionController selection;
};

Library& library() {
  static Library held;
  return held;
}

void readScreen(const LibrarySongsModel& model) {
  for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row) {
    benchmark::DoNotOptimize(model.data(model.index(row), LibrarySongsModel::TitleRole));
    benchmark::DoNotOptimize(model.data(model.index(row), LibrarySongsModel::CurrentRole));
  }
}

void BM_SongsTabFirstRows(benchmark::State& state) {
  Library& held = library();
  held.controller.setSortKey(SortKey(state.range(0)));
  // The list sorted at load; the tab opens over it.
  benchmark::DoNotOptimize(held.controller.sortedSongs().size());
  for (auto _ : state) {
    LibrarySongsModel model(held.controller, held.selection, {});
    readScreen(model);
  }
  state.SetLabel(sortKeyName(SortKey(state.range(0))).toStdString());
}
BENCHMARK(BM_SongsTabFirstRows)->Arg(int(SortKey::title))->Arg(int(SortKey::artist))->Unit(benchmark::kMillisecond);

// The held list is dropped by turning the direction, so every round sorts anew.
void BM_SongsTabSortChange(benchmark::State& state) {
  Library& held = library();
  held.controller.setSortKey(SortKey(state.range(0)));
  LibrarySongsModel model(held.controller, held.selection, {});
  QObject::connect(&held.controller, &LibraryController::changed, &model, &LibrarySongsModel::libraryChanged);
  bool desc = false;
  for (auto _ : state) {
    desc = !desc;
    held.controller.setSortDesc(desc);
    readScreen(model);
  }
  held.controller.setSortDesc(false);
  QObject::disconnect(&held.controller, nullptr, &model, nullptr);
  state.SetLabel(sortKeyName(SortKey(state.range(0))).toStdString());
}
BENCHMARK(BM_SongsTabSortChange)->Arg(int(SortKey::title))->Arg(int(SortKey::artist))->Unit(benchmark::kMillisecond);

// A scan batch of 1,000 songs spread over the list.
void BM_SongsTabScanBatch(benchmark::State& state) {
  const TrackList& all = library().source.songs;
  TrackList before;
  for (qsizetype i = 0; i < all.size(); ++i)
    if (i % 100 != 0) before.append(all.at(i));
  const SongRows held = SongRows::build({before, std::nullopt, {}, true, true});
  const SongRows grown = SongRows::build({all, std::nullopt, {}, true, true});
  for (auto _ : state) benchmark::DoNotOptimize(planRows(held, grown));
}
BENCHMARK(BM_SongsTabScanBatch)->Unit(benchmark::kMillisecond);

void BM_SongsTabSelectAll(benchmark::State& state) {
  Library& held = library();
  LibrarySongsModel model(held.controller, held.selection, {});
  QObject::connect(&held.selection, &SelectionController::changed, &model, &LibrarySongsModel::selectionChanged);
  QStringList ids;
  for (const TrackPtr& song : held.controller.sortedSongs()) ids.append(song->id);
  held.selection.enter(std::nullopt);
  for (auto _ : state) {
    held.selection.selectAll(ids);
    readScreen(model);
    state.PauseTiming();
    held.selection.selectAll({});
    state.ResumeTiming();
  }
  held.selection.clear();
}
BENCHMARK(BM_SongsTabSelectAll)->Unit(benchmark::kMillisecond);

}  // namespace
