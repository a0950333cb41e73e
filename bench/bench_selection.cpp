// The library's selection at 100,000 songs: select all over the list, the songs an action gets,
// and those songs added to the queue as one change.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "generated_library.h"
#include "instant_player.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "state/library/library_tabs.h"
#include "state/library/selection_controller.h"

namespace pylo {
namespace {

constexpr int songs = 100000;

const TrackList& library() {
  static const TrackList list = bench::generatedLibrary(songs);
  return list;
}

QHash<QString, TrackPtr> byId() {
  QHash<QString, TrackPtr> map;
  map.reserve(songs);
  for (const TrackPtr& track : library()) map.insert(track->id, track);
  return map;
}

// "Select all" on the whole list, then the songs in list order that an action gets.
void BM_SelectAllAndTakeTheSongs(benchmark::State& state) {
  const QHash<QString, TrackPtr> ids = byId();
  SelectionController selection;
  for (auto _ : state) {
    selection.enter(std::nullopt);
    QStringList all;
    all.reserve(songs);
    for (const TrackPtr& track : library()) all.append(track->id);
    selection.selectAll(all);
    const TrackList taken = selectedTracks(selection, library(), ids);
    if (taken.size() != songs) state.SkipWithError("not every song was taken");
    selection.clear();
  }
}
BENCHMARK(BM_SelectAllAndTakeTheSongs)->Unit(benchmark::kMillisecond);

// The songs an action gets from a selection of every song.
void BM_TakeTheSelectedSongs(benchmark::State& state) {
  const QHash<QString, TrackPtr> ids = byId();
  SelectionController selection;
  QStringList all;
  for (const TrackPtr& track : library()) all.append(track->id);
  selection.selectAll(all);
  for (auto _ : state) benchmark::DoNotOptimize(selectedTracks(selection, library(), ids));
}
BENCHMARK(BM_TakeTheSelectedSongs)->Unit(benchmark::kMillisecond);

// Every song of the library added behind one playing song, in one queue change.
void BM_AddTheSelectionToTheQueue(benchmark::State& state) {
  QTemporaryDir dir;
  bench::InstantPlaybackHandler handler;
  MediaSourceRegistry registry;
  registry.registerSource(std::make_shared<bench::InstantFiles>());
  Preferences prefs;
  PlaybackStateStore stateStore{prefs};
  PendingAudio pending{dir.path()};
  PlayerController player{handler, registry, stateStore, SpeedStore{}, pending};
  for (auto _ : state) {
    state.PauseTiming();
    QCoro::waitFor(player.playFromTracks({library().first()}, 0));
    state.ResumeTiming();
    QCoro::waitFor(player.addAllToQueue(library()));
    if (player.queue().size() != songs + 1) state.SkipWithError("the queue did not take every song");
  }
}
BENCHMARK(BM_AddTheSelectionToTheQueue)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pylo
