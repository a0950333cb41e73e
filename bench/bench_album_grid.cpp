// The albums and artists tabs on a generated 100,000-song library (about 9,000 albums, each of
// one album artist, and 4,000 artists): the tab opened to its first screen of rows, with the groups held and after
// the songs changed, and a sort change to the first screen in the new order.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "generated_library.h"
#include "generated_controller.h"
#include "state/library/artist_marks_controller.h"
#include "state/library/library_controller.h"
#include "ui/library/albums_tab_state.h"
#include "ui/library/artists_tab_state.h"

namespace {

using namespace pylo;

constexpr int kSongs = 100000;
// A desktop window's first screen: eight columns by six rows of tiles.
constexpr int kFirstScreen = 48;

struct Library : bench::GeneratedController {
  Library() : GeneratedController(bench::withAlbumArtists(bench::generatedLibrary(kSongs))) {}
  ArtistMarksStore marksStore{prefs};
  ArtistMarksController marks{marksStore};
};

Library& library() {
  static Library held;
  return held;
}

// What the delegates of the first screen read.
void readFirstScreen(const QAbstractItemModel& model) {
  const QList<int> roles = model.roleNames().keys();
  for (int row = 0; row < std::min(kFirstScreen, model.rowCount()); ++row)
    for (int role : roles) benchmark::DoNotOptimize(model.data(model.index(row, 0), role));
}

// The tab opened while the library's groups are held.
void BM_AlbumsTabOpen(benchmark::State& state) {
  Library& lib = library();
  lib.controller.setAlbumSort(AlbumSortKey::name, false);
  for (auto _ : state) {
    AlbumsTabState tab(lib.controller);
    readFirstScreen(*tab.albums());
  }
}
BENCHMARK(BM_AlbumsTabOpen)->Unit(benchmark::kMillisecond);

// The tab opened right after the songs changed, so the albums are grouped again first.
void BM_AlbumsTabOpenAfterTheSongsChanged(benchmark::State& state) {
  Library& lib = library();
  lib.controller.setAlbumSort(AlbumSortKey::name, false);
  for (auto _ : state) {
    lib.controller.noteTagsChanged();
    AlbumsTabState tab(lib.controller);
    readFirstScreen(*tab.albums());
  }
}
BENCHMARK(BM_AlbumsTabOpenAfterTheSongsChanged)->Unit(benchmark::kMillisecond);

// A sort change of the open tab to its first screen of rows in the new order.
void BM_AlbumsSortChange(benchmark::State& state) {
  Library& lib = library();
  AlbumsTabState tab(lib.controller);
  const AlbumSortKey keys[] = {AlbumSortKey(state.range(0)), AlbumSortKey::name};
  int turn = 0;
  for (auto _ : state) {
    lib.controller.setAlbumSort(keys[turn++ % 2], false);
    readFirstScreen(*tab.albums());
  }
  state.SetLabel(albumSortKeyName(keys[0]).toStdString());
}
BENCHMARK(BM_AlbumsSortChange)
    ->Arg(int(AlbumSortKey::artist))
    ->Arg(int(AlbumSortKey::year))
    ->Arg(int(AlbumSortKey::added))
    ->Unit(benchmark::kMillisecond);

void BM_ArtistsTabOpen(benchmark::State& state) {
  Library& lib = library();
  for (auto _ : state) {
    ArtistsTabState tab(lib.controller, lib.marks);
    readFirstScreen(*tab.artists());
  }
}
BENCHMARK(BM_ArtistsTabOpen)->Unit(benchmark::kMillisecond);

}  // namespace
