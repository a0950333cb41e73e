#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/games/lyric_gap_states.h"
#include "ui/queue/services_item.h"

namespace pylo {

class NavController;

// The lyric gap card's reach to the container: it makes the game's controller while the card
// stands in the hub, refreshes its pool when the library or the lyrics move, and disposes it
// when the card goes; a back request closes an open round first.
class LyricGapCardView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::LyricGapCardState* card READ card NOTIFY cardChanged)
 public:
  explicit LyricGapCardView(QQuickItem* parent = nullptr);
  ~LyricGapCardView() override;

  LyricGapCardState* card() const { return card_.get(); }

 signals:
  void cardChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<LyricGapController> game_;
  std::unique_ptr<LyricGapCardState> card_;
  NavController* nav_ = nullptr;
  int backStep_ = 0;
};

}  // namespace pylo
