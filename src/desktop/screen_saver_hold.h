#pragma once

#include <QDBusConnection>

#include "playback/display_keep_awake.h"

namespace pylo {

// The display hold of the desktop's screen saver service on the session bus: an inhibition
// that lasts until it is let go by its cookie, or until this program leaves the bus.
class ScreenSaverHold : public DisplayHold {
 public:
  static constexpr int callLimitMs = 2000;

  explicit ScreenSaverHold(QDBusConnection bus = QDBusConnection::sessionBus());

  QCoro::Task<Expected<quint32, QString>> inhibit() override;
  QCoro::Task<Expected<void, QString>> release(quint32 cookie) override;

 private:
  QDBusConnection bus_;
};

}  // namespace pylo
