#include "playback/queue_sources.h"

#include "core/async/completion.h"

namespace pylo {

QCoro::Task<PlayerResult> QueueSources::install(QList<PlayableSource> sources, int start,
                                                qint64 positionMs) {
  order_.keptOrder.reset();
  if (sources.isEmpty()) player_.stop();
  QCoro::Task<PlayerResult> setting = player_.setSources(std::move(sources), start, positionMs, &order_);
  co_return co_await std::move(setting);
}

QCoro::Task<PlayerResult> QueueSources::insert(int index, PlayableSource source) {
  QCoro::Task<PlayerResult> inserting = player_.insertSource(index, std::move(source));
  co_return co_await std::move(inserting);
}

QCoro::Task<PlayerResult> QueueSources::removeAt(int index) {
  QCoro::Task<PlayerResult> removing = player_.removeSourceAt(index);
  co_return co_await std::move(removing);
}

QCoro::Task<PlayerResult> QueueSources::move(int from, int to) {
  QCoro::Task<PlayerResult> moving = player_.moveSource(from, to);
  co_return co_await std::move(moving);
}

QCoro::Task<> QueueSources::indexReaches(int index) {
  if (player_.currentIndex() == index) co_return;
  Done reached;
  QMetaObject::Connection watch =
      QObject::connect(&player_, &MediaPlayer::currentIndexChanged, &player_, [this, index, reached]() mutable {
        if (player_.currentIndex() == index) reached.complete({});
      });
  std::unique_ptr<PendingTimer> limit = timers_.start(indexWait, [reached]() mutable { reached.complete({}); });
  co_await reached;
  QObject::disconnect(watch);
}

QCoro::Task<PlayerResult> QueueSources::replace(int index, PlayableSource source) {
  const std::optional<int> current = player_.currentIndex();
  const bool before = current && index < *current;
  order_.keepSlotOf(index);
  QCoro::Task<PlayerResult> inserting = player_.insertSource(index + 1, std::move(source));
  const PlayerResult inserted = co_await std::move(inserting);
  if (!inserted) {
    order_.forget();
    co_return PlayerResult(inserted);
  }
  if (before) {
    QCoro::Task<> shifted = indexReaches(*current + 1);
    co_await std::move(shifted);
  }
  QCoro::Task<PlayerResult> removing = player_.removeSourceAt(index);
  const PlayerResult removed = co_await std::move(removing);
  if (!removed) {
    order_.forget();
    // Keep the player's list as long as the queue's.
    QCoro::Task<PlayerResult> undoing = player_.removeSourceAt(index + 1);
    co_await std::move(undoing);
    co_return PlayerResult(removed);
  }
  if (before) {
    QCoro::Task<> back = indexReaches(*current);
    co_await std::move(back);
  }
  co_return PlayerResult();
}

}  // namespace pylo
