#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/sleep/sleep_timer_state.h"

namespace pylo {

// The sleep timer page's and the sleep dial's reach to the player: `timer` is none until the
// item stands below the app's scope.
class SleepView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SleepTimerState* timer READ timer NOTIFY timerChanged)
 public:
  explicit SleepView(QQuickItem* parent = nullptr);
  ~SleepView() override;

  SleepTimerState* timer() const { return state_.get(); }

 signals:
  void timerChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<SleepTimerState> state_;
};

}  // namespace pylo
