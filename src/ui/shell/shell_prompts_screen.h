#pragma once

#include <functional>

#include "ui/shell/shell_prompts.h"

namespace pylo {

class KitDialogs;
class SheetStack;
class ToastQueue;

// The prompts' screen made of the kit: its confirmations, error panel and toasts, covered while
// any panel is open. `shown` tells whether the root shell is still on screen. Without dialogs,
// only the toasts.
PromptScreen kitPromptScreen(KitDialogs* dialogs, SheetStack& sheets, ToastQueue& toasts, std::function<bool()> shown);

}  // namespace pylo
