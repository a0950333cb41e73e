#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

#include "core/channels/method_channel.h"
#include "core/system/settings_portal.h"

namespace pylo {

// "pylo/system": "accent" answers the desktop's accent colour from the settings portal as
// opaque 0xFFRRGGBB (or no value), and the host calls "accentChanged" with the new colour
// once per real change.
class SystemChannel : public QObject {
  Q_OBJECT

 public:
  SystemChannel(ChannelEnd& host, QDBusConnection bus);

 private:
  QCoro::Task<> answerAccent(MethodResult result);
  void notifyIfChanged(std::optional<qint64> colour);

  SettingsPortal portal_;
  MethodChannel channel_;
  std::optional<qint64> cachedAccent_;
};

}  // namespace pylo
