#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/eq/eq_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The equalizer page's reach to the controller: `eq` is none until the item stands below the
// app's scope.
class EqView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::EqScreenState* eq READ eq NOTIFY eqChanged)
 public:
  explicit EqView(QQuickItem* parent = nullptr);
  ~EqView() override;

  EqScreenState* eq() const { return state_.get(); }

 signals:
  void eqChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<EqScreenState> state_;
};

}  // namespace pylo
