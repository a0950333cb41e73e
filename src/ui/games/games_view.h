#pragma once

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/games/tune_hub_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

class NavController;

// The games hub's reach to the container: it makes name that tune's controller while the hub
// is open and disposes it when the hub goes; a back request closes an open round first.
// `cards` lists the QML of every game card after name that tune's own, in hub order.
class GamesView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::TuneHubState* tune READ tune NOTIFY tuneChanged)
  Q_PROPERTY(QStringList cards READ cards CONSTANT)
 public:
  explicit GamesView(QQuickItem* parent = nullptr);
  ~GamesView() override;

  TuneHubState* tune() const { return hub_.get(); }
  QStringList cards() const;

 signals:
  void tuneChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<TuneGameController> game_;
  std::unique_ptr<TuneHubState> hub_;
  NavController* nav_ = nullptr;
  int backStep_ = 0;
};

}  // namespace pylo
