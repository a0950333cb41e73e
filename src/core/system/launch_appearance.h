#pragma once

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "core/theme/colour.h"

namespace pylo {

// Tells the host which appearance and page colour its launch screen shows. Only phone hosts
// have one; elsewhere the send function completes at once without sending.
class LaunchAppearanceSync {
 public:
  // Sends a message; answers the error, or none when it was delivered.
  using Send = std::function<QCoro::Task<std::optional<QString>>(QVariantMap)>;

  explicit LaunchAppearanceSync(Send send = {});

  // `appearance` is the appearance's name: "system", "dark" or "light".
  QCoro::Task<> sync(QString appearance);
  static QVariantMap messageFor(const QString& appearance, Argb page);
  const std::optional<QVariantMap>& lastMessage() const { return last_; }

 private:
  Send send_;
  std::optional<QVariantMap> last_;
};

}  // namespace pylo
