#pragma once

namespace pylo {

class PlayerController;
class ToastQueue;

// The player's words to the user go to the toast queue. A failed song says its sentence
// there too until the playback failure sheet exists.
void wirePlayerMessages(PlayerController& player, ToastQueue& toasts);

}  // namespace pylo
