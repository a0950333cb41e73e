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
  // The song it was opened for; empty for the song playing.
  Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
  Q_PROPERTY(pylo::KaraokeScreenState* karaoke READ karaoke NOTIFY karaokeChanged)
 public:
  explicit KaraokeView(QQuickItem* parent = nullptr);
  ~KaraokeView() override;

  KaraokeScreenState* karaoke() const { return state_.get(); }

  QString trackId() const { return trackId_; }
  void setTrackId(const QString& trackId);

 signals:
  void karaokeChanged();
  void trackIdChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  AppServices* services_ = nullptr;
  QString trackId_;
  std::unique_ptr<KaraokeScreenState> state_;
};

// The lyrics ports of the panel and the karaoke screen over the container and the engine.
LyricsPanelPorts lyricsPortsOf(AppServices& services, QQmlEngine& engine);
// The song a lyrics screen was opened for: `trackId`'s, else the one playing.
TrackPtr lyricsSongFor(const AppServices& services, const QString& trackId);

}  // namespace pylo
