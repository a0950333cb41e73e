#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/lyrics/karaoke_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The karaoke screen's reach to the lyrics, karaoke mode and the player: `karaoke` is none
// until the item stands below the app's scope.
class KaraokeView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::KaraokeScreenState* karaoke READ karaoke NOTIFY karaokeChanged)
 public:
  explicit KaraokeView(QQuickItem* parent = nullptr);
  ~KaraokeView() override;

  KaraokeScreenState* karaoke() const { return state_.get(); }

 signals:
  void karaokeChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<KaraokeScreenState> state_;
};

// The lyrics ports of the panel and the karaoke screen over the container and the engine.
LyricsPanelPorts lyricsPortsOf(AppServices& services, QQmlEngine& engine);

}  // namespace pylo
