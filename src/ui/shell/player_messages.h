#pragma once

namespace pylo {

class PlayerController;
class ToastQueue;

// The player's words to the user go to the toast queue. Without a failure hook of its own, the
// player says a failed song's sentence through the same words.
void wirePlayerMessages(PlayerController& player, ToastQueue& toasts);

}  // namespace pylo
