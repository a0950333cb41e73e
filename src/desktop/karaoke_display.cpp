#include "desktop/karaoke_display.h"

#include <QObject>

#include "desktop/screen_saver_hold.h"
#include "playback/display_keep_awake.h"
#include "state/lyrics/karaoke_controller.h"

namespace pylo {

namespace {

class KaraokeDisplayKeeper : public QObject {
 public:
  KaraokeDisplayKeeper(QDBusConnection bus, QObject* parent) : QObject(parent), hold_(std::move(bus)), keeper_(hold_) {}

  QCoro::Task<> keep(bool on) {
    const Expected<void, QString> done = co_await keeper_.keepDisplayOn(on);
    if (!done) qWarning("Pylo: keep screen on failed (%s)", qPrintable(done.error()));
  }

 private:
  ScreenSaverHold hold_;
  DisplayKeepAwake keeper_;
};

}  // namespace

void holdDisplayForKaraoke(KaraokeController& karaoke, QDBusConnection bus) {
  auto* keeper = new KaraokeDisplayKeeper(std::move(bus), &karaoke);
  karaoke.keepScreenOn = [keeper](bool on) { QCoro::Task<> asking = keeper->keep(on); };
}

}  // namespace pylo
