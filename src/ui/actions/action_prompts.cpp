#include "ui/actions/action_prompts.h"

#include <QQmlEngine>

#include "core/async/completion.h"
#include "core/startup/host.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

KitDialogs* kitDialogsOf(const ActionScope& scope) {
  if (!scope.engine) return nullptr;
  return scope.engine->singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
}

ToastQueue* toastsOf(const ActionScope& scope) { return EngineObjects::find<ToastQueue>(scope.engine.data()); }

const Host& hostOf(const ActionScope& scope) {
  if (const Host* given = EngineObjects::find<Host>(scope.engine.data())) return *given;
  static const Host own = processHost();
  return own;
}

void toastIn(const ActionScope& scope, const QString& message) {
  if (ToastQueue* toasts = toastsOf(scope)) toasts->show(message);
}

QCoro::Task<std::optional<QVariant>> askChoice(QPointer<KitDialogs> dialogs, QString confirmLabel, QString body,
                                               QString title, bool danger) {
  if (!dialogs) co_return std::nullopt;
  Completion<std::optional<QVariant>> answered;
  dialogs->choice(confirmLabel, body, title, QString(), danger,
                  [answered](std::optional<QVariant> picked) mutable { answered.complete(std::move(picked)); });
  co_return co_await answered;
}

QCoro::Task<std::optional<QVariant>> askActionSheet(QPointer<KitDialogs> dialogs, QVariantList actions, QString title,
                                                    QString message) {
  if (!dialogs) co_return std::nullopt;
  Completion<std::optional<QVariant>> answered;
  dialogs->actionSheet(actions, title, QString(), message,
                       [answered](std::optional<QVariant> picked) mutable { answered.complete(std::move(picked)); });
  co_return co_await answered;
}

}  // namespace pylo
