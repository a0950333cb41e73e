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
  // The song it was opened for; empty for the song playing.
  Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
  Q_PROPERTY(pylo::LyricsPanelState* panel READ panel NOTIFY panelChanged)
 public:
  explicit LyricsPanelView(QQuickItem* parent = nullptr);
  ~LyricsPanelView() override;

  LyricsPanelState* panel() const { return state_.get(); }

  QString trackId() const { return trackId_; }
  void setTrackId(const QString& trackId);

 signals:
  void panelChanged();
  void trackIdChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  AppServices* services_ = nullptr;
  QString trackId_;
  std::unique_ptr<LyricsPanelState> state_;
};

}  // namespace pylo
