// The queue page over a long queue: opening its rows' model with 10,000 songs queued, and one
// row moved through the player with the model following it.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "instant_player.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "ui/queue/queue_list_model.h"

namespace pylo {
namespace {

constexpr int queued = 10000;

// A player with a long live queue.
struct QueuedPlayer {
  QueuedPlayer() {
    registry.registerSource(std::make_shared<bench::InstantFiles>());
    QCoro::waitFor(controller.model().transact(
        [](QueueTransaction& t) {
          return t.install(bench::queueEntries(queued), QList<MediaItem>(queued), QList<PlayableSource>(queued), 0);
        },
        false));
  }
  QTemporaryDir dir;
  bench::InstantPlaybackHandler handler;
  MediaSourceRegistry registry;
  Preferences prefs;
  PlaybackStateStore stateStore{prefs};
  PendingAudio pending{dir.path()};
  PlayerController controller{handler, registry, stateStore, SpeedStore{}, pending};
};

// The model as the page opens it: the rows taken over and the first screenful read.
void BM_QueueModelOpen(benchmark::State& state) {
  QueuedPlayer player;
  for (auto _ : state) {
    QueueListModel model(player.controller);
    for (int row = 0; row < 20; ++row)
      benchmark::DoNotOptimize(model.data(model.index(row), QueueListModel::TitleRole));
    benchmark::DoNotOptimize(model.totalMs());
  }
}
BENCHMARK(BM_QueueModelOpen)->Unit(benchmark::kMicrosecond);

// One row carried from near the top to the middle and back: the player's transaction, and
// the model mapping each change onto one row move.
void BM_QueueModelMoveRow(benchmark::State& state) {
  QueuedPlayer player;
  QueueListModel model(player.controller);
  int moves = 0;
  QObject::connect(&model, &QAbstractItemModel::rowsMoved, [&moves] { ++moves; });
  for (auto _ : state) {
    QCoro::waitFor(player.controller.reorder(1, queued / 2));
    QCoro::waitFor(player.controller.reorder(queued / 2, 1));
  }
  if (moves != 2 * int(state.iterations())) state.SkipWithError("the model did not move its rows");
}
BENCHMARK(BM_QueueModelMoveRow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pylo
