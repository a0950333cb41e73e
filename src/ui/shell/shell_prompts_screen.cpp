#include "ui/shell/shell_prompts_screen.h"

#include "core/async/completion.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

namespace {

// Coroutines on their own parameters: nothing they hold lives in a caller's closure.
QCoro::Task<bool> confirmWith(KitDialogs* dialogs, QString title, QString body, QString confirmLabel) {
  Completion<bool> answered;
  dialogs->choice(confirmLabel, body, title, QString(), false, [answered](std::optional<QVariant> picked) mutable {
    answered.complete(picked.value_or(QVariant(false)).toBool());
  });
  co_return co_await answered;
}

QCoro::Task<> errorWith(KitDialogs* dialogs, QString title, QString message) {
  Done closed;
  dialogs->error(title, message, std::nullopt, std::nullopt, QVariant(), QString(), {},
                 [closed]() mutable { closed.complete({}); });
  co_await closed;
}

}  // namespace

PromptScreen kitPromptScreen(KitDialogs* dialogs, SheetStack& sheets, ToastQueue& toasts, std::function<bool()> shown) {
  PromptScreen screen;
  screen.shown = std::move(shown);
  screen.covered = [&sheets] { return sheets.openCount() > 0; };
  screen.toast = [&toasts](const QString& message) { toasts.show(message); };
  if (!dialogs) return screen;
  screen.failure = [dialogs](const QString& message, const FailureReport& report, const Track& song) {
    dialogs->failure(message, std::nullopt, report, QVariant(song.id), QString(), {});
  };
  screen.confirm = [dialogs](QString title, QString body, QString confirmLabel) {
    return confirmWith(dialogs, std::move(title), std::move(body), std::move(confirmLabel));
  };
  screen.showError = [dialogs](QString title, QString message) {
    return errorWith(dialogs, std::move(title), std::move(message));
  };
  return screen;
}

}  // namespace pylo
