#include "ui/shell/player_messages.h"

#include "playback/player_controller.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

void wirePlayerMessages(PlayerController& player, ToastQueue& toasts) {
  player.say = [&toasts](const QString& text) { toasts.show(text); };
}

}  // namespace pylo
