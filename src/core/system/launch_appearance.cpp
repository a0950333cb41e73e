#include "core/system/launch_appearance.h"

#include <QDebug>

#include "core/theme/pylo_colors.h"

namespace pylo {

LaunchAppearanceSync::LaunchAppearanceSync(Send send) : send_(std::move(send)) {}

QVariantMap LaunchAppearanceSync::messageFor(const QString& appearance, Argb page) {
  return {{QStringLiteral("mode"), appearance}, {QStringLiteral("page"), qint64(page)}};
}

QCoro::Task<> LaunchAppearanceSync::sync(QString appearance) {
  const QVariantMap message = messageFor(appearance, PyloColors::bg());
  if (last_ == message) co_return;
  last_ = message;
  if (!send_) co_return;
  const std::optional<QString> error = co_await send_(message);
  if (!error) co_return;
  last_.reset();
  qDebug().noquote() << "Pylo: could not tell Android the appearance (" + *error + ")";
}

}  // namespace pylo
