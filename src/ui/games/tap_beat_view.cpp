#include "ui/games/tap_beat_view.h"

#include <QQmlEngine>

#include "state/games/tap_beat_controller.h"
#include "state/wiring/tap_beat_wiring.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

TapBeatView::TapBeatView(QQuickItem* parent) : ServicesItem(parent) {}

TapBeatView::~TapBeatView() = default;

void TapBeatView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<TapBeatState>(newTapBeat(services));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit gameChanged();
}

}  // namespace pylo
