#include "core/util/timer_source.h"

#include <QTimer>

namespace pylo {
namespace {

class QtPendingTimer : public PendingTimer {
 public:
  QtPendingTimer(std::chrono::milliseconds wait, std::function<void()> fire) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(fire));
    timer_.start(wait);
  }

 private:
  QTimer timer_;
};

class QtTimerSource : public TimerSource {
 public:
  std::unique_ptr<PendingTimer> start(std::chrono::milliseconds wait,
                                      std::function<void()> fire) override {
    return std::make_unique<QtPendingTimer>(wait, std::move(fire));
  }
};

}  // namespace

TimerSource& TimerSource::system() {
  static QtTimerSource source;
  return source;
}

}  // namespace pylo
