#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/stats/achievements_grid_state.h"

namespace pylo {

// The achievements grid's reach to the milestones: `grid` is none until the item stands below
// the app's scope. It counts again whenever the log, the play counts or the playlists changed.
class AchievementsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::AchievementsGridState* grid READ grid NOTIFY gridChanged)
 public:
  explicit AchievementsView(QQuickItem* parent = nullptr);
  ~AchievementsView() override;
  AchievementsGridState* grid() const { return state_.get(); }

 signals:
  void gridChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<AchievementsGridState> state_;
};

}  // namespace pylo
