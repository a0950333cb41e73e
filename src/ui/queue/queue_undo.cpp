#include "ui/queue/queue_undo.h"

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "ui/kit/toast_queue.h"
#include "ui/queue/queue_rows.h"

namespace pylo {

namespace {

using Removal = Completion<std::optional<RemovedRow>>;

QCoro::Task<> runRemoval(PlayerController& player, int index, TrackPtr track, Removal done) {
  QCoro::Task<std::optional<RemovedRow>> removing = player.removeAt(index, std::move(track));
  done.complete(co_await std::move(removing));
}

// Undo waits for the removal it takes back.
QCoro::Task<> putBackWhenRemoved(PlayerController& player, Removal removal) {
  const std::optional<RemovedRow> row = co_await removal;
  if (!row) co_return;
  QCoro::Task<> putting = player.putBack(*row);
  co_await std::move(putting);
}

}  // namespace

QCoro::Task<> removeFromQueue(PlayerController& player, ToastQueue& toasts, int index) {
  const TrackList tracks = player.queue();
  if (index < 0 || index >= tracks.size()) co_return;
  const TrackPtr track = tracks.at(index);
  // This removal empties the queue: Undo brings the whole of it back.
  const std::optional<QueueSnapshot> snapshot = tracks.size() == 1 ? player.snapshotQueue() : std::nullopt;
  Removal removal;
  runRemoval(player, index, track, removal);
  const L& words = L::of();
  toasts.show(
      words.toastRemoved(track->title),
      [&player, snapshot, removal] {
        if (snapshot) {
          player.restoreQueue(*snapshot);
        } else {
          putBackWhenRemoved(player, removal);
        }
      },
      words.commonUndo());
  co_await removal;
}

QCoro::Task<> leaveQueue(PlayerController& player, ToastQueue& toasts, int index, QString trackId) {
  const std::optional<int> row = queueRowOf(player.queue(), index, trackId);
  if (!row) co_return;
  QCoro::Task<> removing = removeFromQueue(player, toasts, *row);
  co_await std::move(removing);
}

void clearQueueWithUndo(PlayerController& player, ToastQueue& toasts) {
  const std::optional<QueueSnapshot> snapshot = player.snapshotQueue();
  player.clearQueue();
  if (!snapshot) return;
  const L& words = L::of();
  toasts.show(words.toastQueueCleared(), [&player, snapshot] { player.restoreQueue(*snapshot); },
              words.commonUndo());
}

}  // namespace pylo
