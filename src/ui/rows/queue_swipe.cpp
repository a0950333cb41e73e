#include "ui/rows/queue_swipe.h"

#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

bool queueAllowed(const MediaSourceRegistry& sources, const Track& track) {
  return sources.actionsFor(track).contains(TrackAction::queue);
}

QCoro::Task<> addToQueueThenTell(PlayerController& player, ToastQueue& toasts, TrackPtr track) {
  QCoro::Task<> adding = player.addToQueue(std::move(track));
  co_await std::move(adding);
  toasts.show(L::of().dropQueued(1));
}

}  // namespace pylo
