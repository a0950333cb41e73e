#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/library/library_screen_state.h"
#include "ui/library/playlists_tab_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The library screen's reach to the container: `screen` is none until the item stands below
// the app's scope.
class LibraryView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::LibraryScreenState* screen READ screen NOTIFY screenChanged)
 public:
  explicit LibraryView(QQuickItem* parent = nullptr);
  ~LibraryView() override;

  LibraryScreenState* screen() const { return state_.get(); }

 signals:
  void screenChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<LibraryScreenState> state_;
};

// The playlists tab's reach to the container, made anew with the tab.
class PlaylistsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PlaylistsTabState* tab READ tab NOTIFY tabChanged)
 public:
  explicit PlaylistsView(QQuickItem* parent = nullptr);
  ~PlaylistsView() override;

  PlaylistsTabState* tab() const { return state_.get(); }

 signals:
  void tabChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<PlaylistsTabState> state_;
};

}  // namespace pylo
