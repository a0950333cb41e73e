#include "ui/servers/server_songs_view.h"

#include <QQmlEngine>

#include "playback/player_controller.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/library/group_views.h"

namespace pylo {
namespace {

template <typename Controller>
ServerSongsState::Server serverOf(MediaServerKind kind, Controller& controller) {
  return {kind, [&controller] { return controller.songs(); }, [&controller] { return controller.capped(); }};
}

}  // namespace

ServerSongsView::ServerSongsView(QQuickItem* parent) : ServicesItem(parent) {}

ServerSongsView::~ServerSongsView() = default;

void ServerSongsView::setServer(const QString& server) {
  if (server == server_) return;
  server_ = server;
  emit serverChanged();
  make();
}

void ServerSongsView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  make();
}

void ServerSongsView::make() {
  if (!services_ || server_.isEmpty()) return;
  const bool jellyfin = server_ == QLatin1String("jellyfin");
  ServerSongsState::Server server = jellyfin ? serverOf(MediaServerKind::jellyfin, services_->jellyfin())
                                             : serverOf(MediaServerKind::subsonic, services_->subsonic());
  PlayerController& player = services_->player();
  state_ = std::make_unique<ServerSongsState>(std::move(server), groupPlayerOf(player));
  ServerSongsState* state = state_.get();
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  if (jellyfin) {
    connect(&services_->jellyfin(), &JellyfinController::changed, state, &ServerSongsState::sync);
  } else {
    connect(&services_->subsonic(), &SubsonicController::changed, state, &ServerSongsState::sync);
  }
  connect(&player, &PlayerController::changed, state, &ServerSongsState::playerChanged);
  if (KitTexts* texts = EngineObjects::find<KitTexts>(engine_))
    connect(texts, &KitTexts::catalogueChanged, state, &ServerSongsState::sync);
  emit stateChanged();
}

}  // namespace pylo
