#include "ui/eq/eq_view.h"

#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

EqView::EqView(QQuickItem* parent) : ServicesItem(parent) {}

EqView::~EqView() = default;

void EqView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<EqScreenState>(services.equalizer());
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit eqChanged();
}

}  // namespace pylo
