#include "ui/discover/deezer_previews.h"

#include "data/catalogue/deezer_preview.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/nav/nav_controller.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

void playDeezerPreviews(PlayerController& player, NavController& nav, ToastQueue* toasts,
                        const QList<DeezerTrack>& tracks, int index) {
  std::optional<PreviewQueue> queue = previewQueueOf(tracks, index);
  if (!queue) {
    if (toasts) toasts->show(L::of().toastNoPreview());
    return;
  }
  QCoro::Task<> playing = player.playFromTracks(std::move(queue->tracks), queue->start);
  nav.openNow();
}

}  // namespace pylo
