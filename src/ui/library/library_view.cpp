#include "ui/library/library_view.h"

#include <QDebug>
#include <QQmlEngine>

#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

LibraryView::LibraryView(QQuickItem* parent) : ServicesItem(parent) {}

LibraryView::~LibraryView() = default;

void LibraryView::bind(AppServices& services, QQmlEngine& engine) {
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  if (!toasts) {
    qWarning().noquote() << "Pylo: the library screen has no toasts (engine without screen objects)";
    return;
  }
  AppServices* held = &services;
  state_ = std::make_unique<LibraryScreenState>(services.library(), [held] { return filedTracksOf(*held); },
                                                services.selection(), services.nav(),
                                                services.player(), *toasts, ActionScope{&services, &engine, this});
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit screenChanged();
}

PlaylistsView::PlaylistsView(QQuickItem* parent) : ServicesItem(parent) {}

PlaylistsView::~PlaylistsView() = default;

void PlaylistsView::bind(AppServices& services, QQmlEngine& engine) {
  FavoritesController* favorites = services.stores().favorites.get();
  if (!favorites) return;
  AppServices* held = &services;
  state_ = std::make_unique<PlaylistsTabState>(services.library(), *favorites, services.playlists(),
                                               services.smartPlaylists(),
                                               [held](const QString& id) { return held->trackFor(id); });
  state_->forgetPlaylistPages = [held](qint64 id) {
    held->nav().forget([id](const NavEntry& entry) {
      return entry.screen() == AppScreen::playlist && entry.args().playlistId == id;
    });
  };
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit tabChanged();
}

}  // namespace pylo
