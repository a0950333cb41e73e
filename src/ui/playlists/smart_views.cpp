#include "ui/playlists/smart_views.h"

#include <QQmlEngine>

#include "playback/player_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/library/tags_controller.h"
#include "state/listening/stats_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/library/group_views.h"

namespace pylo {

SmartPlaylistView::SmartPlaylistView(QQuickItem* parent) : ServicesItem(parent) {}
SmartPlaylistView::~SmartPlaylistView() = default;

void SmartPlaylistView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController& player = services.player();
  state_ = std::make_unique<SmartPlaylistScreenState>(services.smartPlaylists(), services.library(),
                                                      groupPlayerOf(player));
  SmartPlaylistScreenState* state = state_.get();
  // What the rules read besides the library and the playlists themselves.
  ListenerStores& stores = services.stores();
  auto again = [state] { state->sync(); };
  if (stores.favorites) connect(stores.favorites.get(), &FavoritesController::changed, state, again);
  if (stores.songMarks) connect(stores.songMarks.get(), &SongMarksController::changed, state, again);
  if (stores.tags) connect(stores.tags.get(), &TagsController::changed, state, again);
  connect(&services.stats(), &StatsController::changed, state, again);
  connect(&player, &PlayerController::changed, state, &SmartPlaylistScreenState::playerChanged);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  if (KitTexts* texts = EngineObjects::find<KitTexts>(&engine))
    connect(texts, &KitTexts::catalogueChanged, state, again);
  emit stateChanged();
}

SmartRulesSheetView::SmartRulesSheetView(QQuickItem* parent) : ServicesItem(parent) {}
SmartRulesSheetView::~SmartRulesSheetView() = default;

void SmartRulesSheetView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<SmartRulesSheetState>(services.smartPlaylists(), services.nav(), playlistId_);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

}  // namespace pylo
