#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/playlists/smart_playlist_screen_state.h"
#include "ui/playlists/smart_rules_sheet_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The smart playlist page's reach to the container; the page sets the state's id from its
// entry.
class SmartPlaylistView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SmartPlaylistScreenState* state READ state NOTIFY stateChanged)
 public:
  explicit SmartPlaylistView(QQuickItem* parent = nullptr);
  ~SmartPlaylistView() override;
  SmartPlaylistScreenState* state() const { return state_.get(); }

 signals:
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<SmartPlaylistScreenState> state_;
};

// The rules sheet's reach to the container, for the playlist of `playlistId` as it stood when
// the sheet opened.
class SmartRulesSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qint64 playlistId MEMBER playlistId_ NOTIFY playlistIdChanged)
  Q_PROPERTY(pylo::SmartRulesSheetState* state READ state NOTIFY stateChanged)
 public:
  explicit SmartRulesSheetView(QQuickItem* parent = nullptr);
  ~SmartRulesSheetView() override;
  SmartRulesSheetState* state() const { return state_.get(); }

 signals:
  void playlistIdChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  qint64 playlistId_ = 0;
  std::unique_ptr<SmartRulesSheetState> state_;
};

}  // namespace pylo
