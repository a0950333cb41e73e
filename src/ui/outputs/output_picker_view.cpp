#include "ui/outputs/output_picker_view.h"

#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

OutputPickerView::OutputPickerView(QQuickItem* parent) : ServicesItem(parent) {}

OutputPickerView::~OutputPickerView() = default;

void OutputPickerView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<OutputPickerState>(services.outputs());
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit pickerChanged();
}

}  // namespace pylo
