#include "ui/home/home_view.h"

#include "core/startup/host.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

HomeView::HomeView(QQuickItem* parent) : ServicesItem(parent) {}

HomeView::~HomeView() = default;

void HomeView::bind(AppServices& services, QQmlEngine& engine) {
  HomeScreenState::Ports ports{services.library(),  services.stats(),  *services.stores().favorites,
                               services.playlists(), services.settings(), services.player(),
                               services.nav(),       {},                 processHost().pickedFolders};
  ports.listenLog = &services.listenLog();
  ports.pins = services.stores().pins.get();
  ports.toasts = EngineObjects::find<ToastQueue>(&engine);
  ports.discover = &services.discover();
  ports.recommendations = &services.recommendations();
  if (PodcastsWiring* podcasts = PodcastsWiring::of(services.sources())) ports.radio = podcasts->radio.get();
  state_ = std::make_unique<HomeScreenState>(std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit homeChanged();
}

HomeLayoutView::HomeLayoutView(QQuickItem* parent) : ServicesItem(parent) {}

HomeLayoutView::~HomeLayoutView() = default;

void HomeLayoutView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<HomeLayoutState>(services.settings());
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit layoutChanged();
}

}  // namespace pylo
