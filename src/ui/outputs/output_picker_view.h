#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/outputs/output_picker_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The output picker's reach to the outputs controller: `picker` is none until the item
// stands below the app's scope.
class OutputPickerView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::OutputPickerState* picker READ picker NOTIFY pickerChanged)
 public:
  explicit OutputPickerView(QQuickItem* parent = nullptr);
  ~OutputPickerView() override;

  OutputPickerState* picker() const { return state_.get(); }

 signals:
  void pickerChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<OutputPickerState> state_;
};

}  // namespace pylo
