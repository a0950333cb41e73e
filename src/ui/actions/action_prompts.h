#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace pylo {

struct ActionScope;
struct Host;
class KitDialogs;
class ToastQueue;

// What the track actions reach through the scope's engine: the kit's dialogs and toasts, and
// the host record (the engine may be given another; tests do).
KitDialogs* kitDialogsOf(const ActionScope& scope);
ToastQueue* toastsOf(const ActionScope& scope);
const Host& hostOf(const ActionScope& scope);
void toastIn(const ActionScope& scope, const QString& message);

// The kit's questions, awaited: the picked value, none when dismissed (also without dialogs).
QCoro::Task<std::optional<QVariant>> askChoice(QPointer<KitDialogs> dialogs, QString confirmLabel, QString body,
                                               QString title, bool danger);
QCoro::Task<std::optional<QVariant>> askActionSheet(QPointer<KitDialogs> dialogs, QVariantList actions, QString title,
                                                    QString message);

}  // namespace pylo
