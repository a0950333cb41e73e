#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/legal/legal_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

class NavController;

// The legal page's reach to the licence registry, the browser and the back chain: a back
// request closes the page's innermost open page first.
class LegalView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::LegalScreenState* legal READ legal NOTIFY legalChanged)
 public:
  explicit LegalView(QQuickItem* parent = nullptr);
  ~LegalView() override;

  LegalScreenState* legal() const { return state_.get(); }

 signals:
  void legalChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<LegalScreenState> state_;
  NavController* nav_ = nullptr;
  int backStep_ = 0;
};

}  // namespace pylo
