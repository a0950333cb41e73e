#include "ui/speed/speed_view.h"

#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

SpeedView::SpeedView(QQuickItem* parent) : ServicesItem(parent) {}

SpeedView::~SpeedView() = default;

void SpeedView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<SpeedSheetState>(services.player());
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit speedChanged();
}

}  // namespace pylo
