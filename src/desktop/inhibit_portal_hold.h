#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QString>

#include "desktop/screen_saver_hold.h"
#include "playback/display_keep_awake.h"

namespace pylo {

// The display hold of the desktop portal's Inhibit interface (idle only), and where that does
// not answer within 2 s, the screen saver's. A portal that answers late has its request
// closed at once, so that no inhibition is left behind.
class InhibitPortalHold : public DisplayHold {
 public:
  static constexpr int callLimitMs = 2000;

  explicit InhibitPortalHold(QDBusConnection bus = QDBusConnection::sessionBus());

  QCoro::Task<Expected<quint32, QString>> inhibit() override;
  QCoro::Task<Expected<void, QString>> release(quint32 cookie) override;

 private:
  QCoro::Task<Expected<void, QString>> closeRequest(QString request);

  QDBusConnection bus_;
  ScreenSaverHold screenSaver_;
  // The portal's requests under cookies of their own, apart from the screen saver's.
  QHash<quint32, QString> requests_;
  quint32 next_ = 0x80000000u;
};

}  // namespace pylo
