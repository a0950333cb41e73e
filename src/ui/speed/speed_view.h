#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/speed/speed_sheet_state.h"

namespace pylo {

// The speed sheet's reach to the player: `speed` is none until the item stands below the
// app's scope.
class SpeedView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SpeedSheetState* speed READ speed NOTIFY speedChanged)
 public:
  explicit SpeedView(QQuickItem* parent = nullptr);
  ~SpeedView() override;

  SpeedSheetState* speed() const { return state_.get(); }

 signals:
  void speedChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<SpeedSheetState> state_;
};

}  // namespace pylo
