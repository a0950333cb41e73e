// The queue at its largest: laying out the shuffle order of a 100,000-song list, installing
// such a list through a queue transaction, single edits on a 100,000-entry queue, and saving
// the snapshot of such a queue.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "instant_player.h"
#include "playback/queue_model.h"
#include "playback/slot_keeping_shuffle_order.h"

namespace pylo {
namespace {

constexpr int songs = 100000;

// A media-session side that only counts, so that the queue's own work is measured.
class NullHandler : public QueueHandler {
 public:
  QCoro::Task<PlayerResult> insertQueueSource(int, MediaItem, PlayableSource) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> removeQueueItemAtIndex(int) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> moveQueueItem(int, int) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> replaceQueueSource(int, PlayableSource, std::optional<MediaItem>) override {
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> jumpTo(int) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> setQueueSources(QList<MediaItem>, QList<PlayableSource>, int, qint64) override {
    co_return PlayerResult();
  }
  void queueSettled() override {}
  std::optional<int> playerIndex() const override { return 0; }
  bool shuffleModeOn() const override { return false; }
  QList<int> shuffleIndices() const override { return {}; }
};


void BM_ShuffleOrderInstall(benchmark::State& state) {
  for (auto _ : state) {
    SlotKeepingShuffleOrder order;
    order.insert(0, songs);
    order.shuffle(songs / 2);
    benchmark::DoNotOptimize(order.order().data());
  }
}
BENCHMARK(BM_ShuffleOrderInstall)->Unit(benchmark::kMillisecond);

void BM_ShuffleOrderPlacedInsert(benchmark::State& state) {
  SlotKeepingShuffleOrder order;
  order.insert(0, songs);
  order.shuffle(0);
  for (auto _ : state) {
    order.placeNextBefore(7);
    order.insert(songs / 2, 1);
    order.removeRange(songs / 2, songs / 2 + 1);
  }
}
BENCHMARK(BM_ShuffleOrderPlacedInsert)->Unit(benchmark::kMicrosecond);

void BM_QueueInstall(benchmark::State& state) {
  NullHandler handler;
  QueueState queueState;
  QueueModel model(handler, queueState);
  const QList<QueueEntryPtr> entries = bench::queueEntries(songs);
  const QList<MediaItem> items(songs);
  const QList<PlayableSource> sources(songs);
  for (auto _ : state) {
    auto body = [&](QueueTransaction& t) { return t.install(entries, items, sources, songs / 2); };
    benchmark::DoNotOptimize(QCoro::waitFor(model.transact(body, false)));
  }
}
BENCHMARK(BM_QueueInstall)->Unit(benchmark::kMillisecond);

void BM_QueueEdits(benchmark::State& state) {
  NullHandler handler;
  QueueState queueState;
  QueueModel model(handler, queueState);
  auto install = [&](QueueTransaction& t) {
    return t.install(bench::queueEntries(songs), QList<MediaItem>(songs), QList<PlayableSource>(songs), 0);
  };
  QCoro::waitFor(model.transact(install, false));
  QueueEntryPtr extra = bench::queueEntries(1).first();
  for (auto _ : state) {
    auto edit = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
      QCoro::Task<PlayerResult> inserting = t.insert(songs / 2, extra, {}, {});
      co_await std::move(inserting);
      QCoro::Task<PlayerResult> moving = t.move(songs / 2, 10);
      co_await std::move(moving);
      QCoro::Task<PlayerResult> removing = t.removeAt(10);
      co_return co_await std::move(removing);
    };
    benchmark::DoNotOptimize(QCoro::waitFor(model.transact(edit)));
    benchmark::DoNotOptimize(model.ahead(true).size());
  }
}
BENCHMARK(BM_QueueEdits)->Unit(benchmark::kMicrosecond);

// Play next, move and remove through the player controller on a 100,000-entry queue: each
// edit is one transaction plus the controller's checks around it.
void BM_ControllerQueueEdits(benchmark::State& state) {
  QTemporaryDir dir;
  bench::InstantPlaybackHandler handler;
  MediaSourceRegistry registry;
  registry.registerSource(std::make_shared<bench::InstantFiles>());
  Preferences prefs;
  PlaybackStateStore stateStore(prefs);
  PendingAudio pending(dir.path());
  PlayerController controller(handler, registry, stateStore, SpeedStore{}, pending);
  TrackList tracks;
  for (const QueueEntryPtr& entry : bench::queueEntries(songs)) tracks.append(entry->track);
  QCoro::waitFor(controller.model().transact(
      [&](QueueTransaction& t) {
        return t.install(bench::queueEntries(songs), QList<MediaItem>(songs), QList<PlayableSource>(songs), 0);
      },
      false));
  const TrackPtr extra = tracks.at(7);
  for (auto _ : state) {
    QCoro::waitFor(controller.playNext(extra));
    QCoro::waitFor(controller.reorder(1, songs / 2));
    benchmark::DoNotOptimize(QCoro::waitFor(controller.removeAt(songs / 2, extra)));
  }
}
BENCHMARK(BM_ControllerQueueEdits)->Unit(benchmark::kMicrosecond);

PlaybackSnapshot snapshotOf(const QList<QueueEntryPtr>& entries, qint64 index, qint64 position) {
  PlaybackSnapshot snapshot;
  snapshot.queue.reserve(entries.size());
  for (const QueueEntryPtr& entry : entries) snapshot.queue.append(entry->track->id);
  snapshot.index = index;
  snapshot.position = position;
  return snapshot;
}

// A queue edit: the ids are gathered again, compared with the stored list and written.
void BM_SnapshotSaveAfterEdit(benchmark::State& state) {
  Preferences prefs;
  PlaybackStateStore store(prefs);
  QList<QueueEntryPtr> entries = bench::queueEntries(songs);
  const QList<QueueEntryPtr> others = bench::queueEntries(2);
  int turn = 0;
  for (auto _ : state) {
    entries[songs / 2] = others[turn++ % 2];
    const PlaybackSnapshot snapshot = snapshotOf(entries, 7, 1000);
    benchmark::DoNotOptimize(store.onlyPositionMoved(snapshot));
    store.save(snapshot);
  }
}
BENCHMARK(BM_SnapshotSaveAfterEdit)->Unit(benchmark::kMillisecond);

// Only the position moved: the check that decides to wait, then the one key written.
void BM_SnapshotSavePositionOnly(benchmark::State& state) {
  Preferences prefs;
  PlaybackStateStore store(prefs);
  const QList<QueueEntryPtr> entries = bench::queueEntries(songs);
  store.save(snapshotOf(entries, 7, 0));
  qint64 position = 0;
  for (auto _ : state) {
    const PlaybackSnapshot snapshot = snapshotOf(entries, 7, position += 250);
    benchmark::DoNotOptimize(store.onlyPositionMoved(snapshot));
    store.save(snapshot);
  }
}
BENCHMARK(BM_SnapshotSavePositionOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pylo
