#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/onboarding/onboarding_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The onboarding flow's reach to the container: `flow` is none until the item stands below
// the app's scope.
class OnboardingView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::OnboardingState* flow READ flow NOTIFY flowChanged)
 public:
  explicit OnboardingView(QQuickItem* parent = nullptr);
  ~OnboardingView() override;

  OnboardingState* flow() const { return state_.get(); }

 signals:
  void flowChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<OnboardingState> state_;
};

}  // namespace pylo
