// The library's views on a generated 100,000-song library: each sort key, the header
// grouping, album and artist grouping, and one search keystroke (parse, match, rank, sort).
#include <benchmark/benchmark.h>

#include "domain/library/group_sort.h"
#include "domain/library/library_search.h"
#include "domain/library/song_view.h"
#include "generated_library.h"

namespace {

using namespace pylo;

constexpr int kSongs = 100000;

const TrackList& library() {
  static const TrackList songs = bench::generatedLibrary(kSongs);
  return songs;
}

const SongKeyIndex& keys() {
  static const SongKeyIndex index = SongKeyIndex::of(library());
  return index;
}

SongFacts facts() {
  SongFacts f;
  f.keys = &keys();
  f.starsFor = [](const QString& id) -> std::optional<int> {
    const int h = int(qHash(id) % 12);
    return h > 10 ? std::nullopt : std::optional<int>(h);
  };
  f.skipsFor = [](const QString& id) { return int(qHash(id) % 4); };
  return f;
}

void BM_KeysOncePerScan(benchmark::State& state) {
  library();  // generated before timing
  for (auto _ : state) benchmark::DoNotOptimize(SongKeyIndex::of(library()));
}
BENCHMARK(BM_KeysOncePerScan)->Unit(benchmark::kMillisecond);

void BM_SortBy(benchmark::State& state) {
  SongView view;
  view.setSortKey(SortKey(state.range(0)));
  view.setSortDesc(state.range(1) != 0);
  const SongFacts f = facts();
  keys();
  for (auto _ : state) benchmark::DoNotOptimize(filterSort(library(), view, f));
  state.SetLabel(sortKeyName(view.sortKey()).toStdString() + (view.sortDesc() ? " desc" : ""));
}
BENCHMARK(BM_SortBy)
    ->ArgsProduct({{int(SortKey::title), int(SortKey::artist), int(SortKey::album), int(SortKey::duration),
                    int(SortKey::added), int(SortKey::year), int(SortKey::rating), int(SortKey::skips)},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_FilterChange(benchmark::State& state) {
  SongView view;
  view.setSortKey(SortKey::artist);
  view.artist.set(library()[0]->displayArtist(), FilterMode::hide);
  view.album.set(library()[1]->displayAlbum(), FilterMode::hide);
  const SongFacts f = facts();
  keys();
  for (auto _ : state) benchmark::DoNotOptimize(filterSort(library(), view, f));
}
BENCHMARK(BM_FilterChange)->Unit(benchmark::kMillisecond);

void BM_SongGroups(benchmark::State& state) {
  SongView view;
  view.setSortKey(SortKey(state.range(0)));
  const TrackList sorted = filterSort(library(), view, facts());
  const QDateTime now = QDateTime::currentDateTime();
  for (auto _ : state) benchmark::DoNotOptimize(groupSongs(sorted, view.sortKey(), now));
  state.SetLabel(sortKeyName(view.sortKey()).toStdString());
}
BENCHMARK(BM_SongGroups)
    ->Arg(int(SortKey::artist))
    ->Arg(int(SortKey::album))
    ->Arg(int(SortKey::year))
    ->Arg(int(SortKey::added))
    ->Unit(benchmark::kMillisecond);

void BM_AlbumGroups(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(groupAlbums(library(), state.range(0) != 0));
}
BENCHMARK(BM_AlbumGroups)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ArtistGroups(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(groupArtists(library()));
}
BENCHMARK(BM_ArtistGroups)->Unit(benchmark::kMillisecond);

void BM_SortAlbums(benchmark::State& state) {
  const auto albums = groupAlbums(library(), false);
  for (auto _ : state) benchmark::DoNotOptimize(sortAlbums(albums, AlbumSortKey(state.range(0)), false));
}
BENCHMARK(BM_SortAlbums)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_SearchIndexOncePerChange(benchmark::State& state) {
  keys();  // the library and its keys are made before timing
  for (auto _ : state) benchmark::DoNotOptimize(SongSearchIndex(library(), {}, {}, &keys()));
}
BENCHMARK(BM_SearchIndexOncePerChange)->Unit(benchmark::kMillisecond);

// The same, as the library controller does it: the index made again in its own memory.
void BM_SearchIndexRebuiltPerChange(benchmark::State& state) {
  SongSearchIndex index(library(), {}, {}, &keys());
  for (auto _ : state) {
    index.rebuild(library(), {}, {}, &keys());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SearchIndexRebuiltPerChange)->Unit(benchmark::kMillisecond);

// One keystroke as the search screen costs it: the query parsed once, the library matched
// once for the best list and the sorted list, then ranked and put in the view's order (the
// index and the view's order are made once per library change, not per keystroke).
void BM_SearchKeystroke(benchmark::State& state) {
  static const QStringList queries{u"l"_qs, u"la"_qs, u"lam"_qs, u"lamor"_qs, u"lamor tin"_qs, u"quabel"_qs};
  const QString typed = queries[state.range(0)];
  const SongSearchIndex index(library(), {}, {}, &keys());
  const std::vector<qsizetype> order = filterSortPositions(library(), SongView(), facts());
  qsizetype matched = 0;
  for (auto _ : state) {
    const FuzzyQuery query(typed);
    const std::vector<qsizetype> matches = index.matchingPositions(query);
    const SongPositions best = index.rankedBest(matches, typed.toLower());
    const SongPositions sorted = index.inOrderOf(matches, order);
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(sorted);
    matched = qsizetype(matches.size());
  }
  state.counters["matches"] = double(matched);
  state.SetLabel(typed.toStdString());
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The library walked once for a query, without ordering.
void BM_SearchMatching(benchmark::State& state) {
  static const QStringList queries{u"l"_qs, u"lamor"_qs, u"quabel"_qs};
  const QString typed = queries[state.range(0)];
  const SongSearchIndex index(library(), {}, {}, &keys());
  for (auto _ : state) benchmark::DoNotOptimize(index.matchingPositions(FuzzyQuery(typed)));
  state.SetLabel(typed.toStdString());
}
BENCHMARK(BM_SearchMatching)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
