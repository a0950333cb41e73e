#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/games/tap_beat_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The tap-the-beat card's reach to the container: `game` (and the controller inside it) is
// made once the card stands below the app's scope, and goes with the card.
class TapBeatView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::TapBeatState* game READ game NOTIFY gameChanged)
 public:
  explicit TapBeatView(QQuickItem* parent = nullptr);
  ~TapBeatView() override;

  TapBeatState* game() const { return state_.get(); }

 signals:
  void gameChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<TapBeatState> state_;
};

}  // namespace pylo
