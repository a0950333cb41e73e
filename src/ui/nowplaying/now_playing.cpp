#include "ui/nowplaying/now_playing.h"

#include "core/stores/settings_store.h"
#include "playback/player_controller.h"
#include "state/radio/radio_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/shell/app_scope.h"

namespace pylo {

NowPlayingModel* sharedNowPlaying(AppServices& services) {
  if (auto* model = services.findChild<NowPlayingModel*>(QString(), Qt::FindDirectChildrenOnly)) return model;
  NowPlayingHooks hooks;
  hooks.liked = [&services](const Track& track) { return services.trackLiked(track); };
  hooks.toggleLike = [&services](const Track& track) { services.toggleTrackLike(track); };
  hooks.actionsFor = [&services](const Track& track) { return services.sources().actionsFor(track); };
  hooks.nowPane = [&services] { return services.settingsStore() ? services.settingsStore()->nowPane() : QString(); };
  hooks.setNowPane = [&services](const QString& pane) {
    if (SettingsStore* store = services.settingsStore()) QCoro::Task<> saving = store->setNowPane(pane);
  };
  hooks.privateListening = [&services] {
    return services.settingsStore() && services.settingsStore()->privateListening();
  };
  hooks.setPrivateListening = [&services](bool on) {
    if (SettingsStore* store = services.settingsStore()) QCoro::Task<> saving = store->setPrivateListening(on);
  };
  hooks.artTint = [&services] { return services.settingsStore() && services.settingsStore()->artTintOn(); };
  RadioController* radio = PodcastsWiring::of(services.sources()) ? PodcastsWiring::of(services.sources())->radio.get() : nullptr;
  if (radio) hooks.liveTitle = [radio] { return radio->icyTitle(); };
  auto* model = new NowPlayingModel(services.player(), std::move(hooks), &services);
  if (radio) QObject::connect(radio, &RadioController::changed, model, &NowPlayingModel::followLiveTitle);
  for (FavoritesController* likes : {services.stores().favorites.get(), services.stores().episodeFavorites.get()}) {
    if (likes) QObject::connect(likes, &FavoritesController::changed, model, &NowPlayingModel::likesChanged);
  }
  QObject::connect(&services.settings(), &SettingsController::changed, model, &NowPlayingModel::settingsChanged);
  return model;
}

NowPlaying::NowPlaying(QQuickItem* parent) : QQuickItem(parent) {}

void NowPlaying::componentComplete() {
  QQuickItem::componentComplete();
  AppServices* services = AppScope::of(this);
  if (!services) return;
  model_ = sharedNowPlaying(*services);
  emit modelChanged();
}

}  // namespace pylo
