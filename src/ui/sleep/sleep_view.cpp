#include "ui/sleep/sleep_view.h"

#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

SleepView::SleepView(QQuickItem* parent) : ServicesItem(parent) {}

SleepView::~SleepView() = default;

void SleepView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<SleepTimerState>(services.player());
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit timerChanged();
}

}  // namespace pylo
