#include "playback/player_context.h"

#include "core/async/completion.h"
#include "playback/crossfade_tail.h"
#include "playback/volume_control.h"

namespace pylo {

namespace {

QCoro::Task<> settle(QCoro::Task<PlayerResult> step, Completion<std::optional<QString>> race) {
  const PlayerResult result = co_await std::move(step);
  race.complete(result ? std::nullopt : std::optional<QString>(result.error().message));
}

}  // namespace

QSet<QString> PlayerContext::queuedIds() const {
  QSet<QString> ids;
  for (const QueueEntryPtr& entry : model.entries()) ids.insert(entry->track->id);
  return ids;
}

qint64 PlayerContext::currentDuration() const {
  const QueueEntryPtr entry = currentEntry();
  if (entry && entry->pending) return entry->track->durationMs;
  const std::optional<qint64> playerDuration = handler.durationNow();
  if (playerDuration && *playerDuration > 0) return *playerDuration;
  return entry ? entry->track->durationMs : 0;
}

void PlayerContext::freshPlay() {
  endedId.reset();
  crossfade->forgetOverlap();
}

void PlayerContext::applyVolume() { volume->apply(); }

QCoro::Task<std::optional<QString>> settleWithin(TimerSource& timers, QCoro::Task<PlayerResult> step,
                                                 std::chrono::milliseconds limit) {
  Completion<std::optional<QString>> race;
  std::unique_ptr<PendingTimer> timer = timers.start(limit, [race, limit]() mutable {
    race.complete(QString("no answer in %1 s").arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
  });
  settle(std::move(step), race);
  const std::optional<QString> failure = co_await race;
  co_return std::optional<QString>(failure);
}

}  // namespace pylo
