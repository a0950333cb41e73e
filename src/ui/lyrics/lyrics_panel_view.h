#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/lyrics/lyrics_panel_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The lyrics panel's reach to the lyrics, the lookups and the player: `panel` is none until
// the item stands below the app's scope.
class LyricsPanelView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::LyricsPanelState* panel READ panel NOTIFY panelChanged)
 public:
  explicit LyricsPanelView(QQuickItem* parent = nullptr);
  ~LyricsPanelView() override;

  LyricsPanelState* panel() const { return state_.get(); }

 signals:
  void panelChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<LyricsPanelState> state_;
};

}  // namespace pylo
