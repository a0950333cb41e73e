#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/settings/loudness_preamp_row_state.h"
#include "ui/settings/settings_screen_state.h"

namespace pylo {

// The settings screen's reach to the container: `settings` is none until the item stands
// below the app's scope.
class SettingsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SettingsScreenState* settings READ settings NOTIFY settingsChanged)
  // The preamp row's state, while levelling is there.
  Q_PROPERTY(pylo::LoudnessPreampRowState* preamp READ preamp NOTIFY settingsChanged)
 public:
  explicit SettingsView(QQuickItem* parent = nullptr);
  ~SettingsView() override;

  SettingsScreenState* settings() const { return state_.get(); }
  LoudnessPreampRowState* preamp() const { return preamp_.get(); }

 signals:
  void settingsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<SettingsScreenState> state_;
  std::unique_ptr<LoudnessPreampRowState> preamp_;
};

}  // namespace pylo
