// The search screen on a generated 100,000-song library: one keystroke through the library's
// search to the rows moved in place and the rows on screen read, in the overview and with the
// library section open (every match a row); and the library's searches alone, for their share.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "generated_library.h"
#include "generated_controller.h"
#include "state/library/library_controller.h"
#include "ui/search/search_screen_state.h"

namespace {

using namespace pylo;

constexpr int kSongs = 100000;
// The rows a tall window shows at once.
constexpr int kScreenRows = 20;

struct Library : bench::GeneratedController {
  Library() : GeneratedController(bench::generatedLibrary(kSongs)) {}
};

Library& library() {
  static Library held;
  return held;
}

void readScreen(SearchRowsModel& model) {
  for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row) {
    benchmark::DoNotOptimize(model.data(model.index(row), SearchRowsModel::TitleRole));
    benchmark::DoNotOptimize(model.data(model.index(row), SearchRowsModel::SubtitleRole));
    benchmark::DoNotOptimize(model.data(model.index(row), SearchRowsModel::CurrentRole));
  }
}

// The field's texts as a user types "tin ka" and starts again: each one a new query, so every
// round is a real search and never the library's held answer.
const QStringList& keystrokes() {
  static const QStringList typed = [] {
    const QString word = QStringLiteral("tin ka");
    QStringList out;
    for (int i = 1; i <= word.size(); ++i) out.append(word.left(i));
    return out;
  }();
  return typed;
}

// `heldAnswers`: the library has answered the query before the round, so the round times the
// screen's own share: the rows built and moved in place.
void keystrokeRounds(benchmark::State& state, bool section, bool heldAnswers = false) {
  Library& held = library();
  SearchScreenState search(held.controller, {});
  QObject::connect(&held.controller, &LibraryController::changed, &search, &SearchScreenState::libraryChanged);
  search.setQuery(keystrokes().first());
  if (section) search.openSection();
  qsizetype typed = 0;
  qint64 rows = 0;
  for (auto _ : state) {
    ++typed;
    const QString& query = keystrokes().at(typed % keystrokes().size());
    if (heldAnswers) {
      state.PauseTiming();
      held.controller.searchArtists(query);
      held.controller.searchAlbums(query);
      held.controller.searchSongsBest(query);
      held.controller.searchSongsSorted(query);
      state.ResumeTiming();
    }
    search.setQuery(query);
    // A keystroke that emptied the matches closes the section; "See all" opens it again.
    if (section && search.section().isEmpty()) search.openSection();
    readScreen(*search.rows());
    rows += search.rows()->rowCount();
  }
  state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

void BM_SearchKeystrokeOverview(benchmark::State& state) { keystrokeRounds(state, false); }
BENCHMARK(BM_SearchKeystrokeOverview)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeSection(benchmark::State& state) { keystrokeRounds(state, true); }
BENCHMARK(BM_SearchKeystrokeSection)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeRowsOnly(benchmark::State& state) {
  keystrokeRounds(state, state.range(0) != 0, true);
  state.SetLabel(state.range(0) != 0 ? "section" : "overview");
}
BENCHMARK(BM_SearchKeystrokeRowsOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The library's own share of a keystroke: the searches a build asks for, and nothing after.
void BM_SearchKeystrokeLibraryOnly(benchmark::State& state) {
  LibraryController& controller = library().controller;
  const bool section = state.range(0) != 0;
  qsizetype typed = 0;
  for (auto _ : state) {
    const QString& query = keystrokes().at(++typed % keystrokes().size());
    benchmark::DoNotOptimize(controller.searchArtists(query).size());
    benchmark::DoNotOptimize(controller.searchAlbums(query).size());
    benchmark::DoNotOptimize(controller.searchSongsBest(query).size());
    if (section) benchmark::DoNotOptimize(controller.searchSongsSorted(query).size());
  }
  state.SetLabel(section ? "section" : "overview");
}
BENCHMARK(BM_SearchKeystrokeLibraryOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
