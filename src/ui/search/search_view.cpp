#include "ui/search/search_view.h"

#include <QQmlEngine>

#include "playback/player_controller.h"
#include "state/discover/discover_controller.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "state/wiring/app_services.h"
#include "ui/discover/deezer_previews.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

SearchView::SearchView(QQuickItem* parent) : ServicesItem(parent) {}

SearchView::~SearchView() {
  if (nav_ && backStep_ != 0) nav_->removeBackStep(backStep_);
}

void SearchView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController& player = services.player();
  LibraryController& library = services.library();
  NavController& nav = services.nav();
  SearchScreenState::Hooks hooks;
  hooks.play = [&player](TrackList songs, int index) { player.playFromTracks(std::move(songs), index); };
  hooks.openArtist = [&nav](const QString& artist) { nav.openArtist(artist); };
  hooks.openAlbum = [&nav](const QString& album, const QString& albumArtist) { nav.openAlbum(album, albumArtist); };
  hooks.onSearchPage = [&nav] { return nav.screen() == AppScreen::search; };
  hooks.currentId = [&player] {
    const TrackPtr track = player.currentTrack();
    return track ? track->id : QString();
  };
  hooks.songPlaying = [&player] { return player.songPlaying(); };
  SubsonicController& subsonic = services.subsonic();
  JellyfinController& jellyfin = services.jellyfin();
  hooks.subsonicSongs = [&subsonic] { return subsonic.connected() ? subsonic.songs() : TrackList(); };
  hooks.jellyfinSongs = [&jellyfin] { return jellyfin.connected() ? jellyfin.songs() : TrackList(); };
  DiscoverController& discover = services.discover();
  hooks.searchCatalogue = [&discover](QString query) { return discover.searchTracks(std::move(query)); };
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  hooks.playPreviews = [&player, &nav, toasts](const QList<DeezerTrack>& tracks, int index) {
    playDeezerPreviews(player, nav, toasts, tracks, index);
  };
  state_ = std::make_unique<SearchScreenState>(library, std::move(hooks));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  SearchScreenState* state = state_.get();
  connect(&library, &LibraryController::changed, state, &SearchScreenState::libraryChanged);
  connect(&subsonic, &SubsonicController::changed, state, &SearchScreenState::libraryChanged);
  connect(&jellyfin, &JellyfinController::changed, state, &SearchScreenState::libraryChanged);
  connect(&player, &PlayerController::changed, state, &SearchScreenState::playerChanged);
  connect(&player, &PlayerController::playingChanged, state, &SearchScreenState::playerChanged);
  connect(&nav, &NavController::focusSearch, state, &SearchScreenState::takeFocus);
  nav_ = &nav;
  backStep_ = nav.addBackStep([state] { return state->backToSections(); });
  followCatalogue(engine, state);
  emit searchChanged();
}

}  // namespace pylo
