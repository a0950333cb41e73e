#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

#include "core/channels/method_channel.h"

namespace pylo {

// The desktop accent colour from the settings portal's "accent-color" (three doubles in
// 0..1; any outside that range means none is set), as opaque 0xFFRRGGBB.
std::optional<qint64> accentFromPortal(const QVariant& value);

// "pylo/system": "accent" answers the desktop's accent colour (or no value), and the host
// calls "accentChanged" with the new colour once per real change.
class SystemChannel : public QObject {
  Q_OBJECT

 public:
  SystemChannel(ChannelEnd& host, QDBusConnection bus,
                QString service = QStringLiteral("org.freedesktop.portal.Desktop"));

 private slots:
  void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void readAccent(std::function<void(std::optional<qint64>)> done);
  void notifyIfChanged(std::optional<qint64> colour);

  QDBusConnection bus_;
  QString service_;
  MethodChannel channel_;
  std::optional<qint64> cachedAccent_;
};

}  // namespace pylo
