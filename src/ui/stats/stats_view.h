#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/stats/stats_screen_state.h"

namespace pylo {

// The statistics page's reach to the container: `stats` is none until the item stands below
// the app's scope. `shown` follows whether the page is in sight, so the count waits while
// another page covers it.
class StatsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::StatsScreenState* stats READ stats NOTIFY statsChanged)
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
 public:
  explicit StatsView(QQuickItem* parent = nullptr);
  ~StatsView() override;

  StatsScreenState* stats() const { return state_.get(); }
  bool shown() const { return shown_; }
  void setShown(bool value);
  // The header's share button: the card sheet of the period shown.
  Q_INVOKABLE void share();

 signals:
  void statsChanged();
  void shownChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  struct Counter;
  std::unique_ptr<Counter> counter_;
  std::unique_ptr<StatsScreenState> state_;
  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  bool shown_ = true;
};

}  // namespace pylo
