#include "ui/library/library_views.h"

#include <QQmlEngine>

#include "core/startup/host.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/library/group_views.h"

namespace pylo {

SongsView::SongsView(QQuickItem* parent) : ServicesItem(parent) {}
SongsView::~SongsView() = default;

void SongsView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController& player = services.player();
  LibraryController& library = services.library();
  NavController& nav = services.nav();
  MusicFoldersController& folders = services.musicFolders();
  LibrarySongsModel::PlayerLook look;
  look.currentId = [&player] {
    const TrackPtr track = player.currentTrack();
    return track ? track->id : QString();
  };
  look.songPlaying = [&player] { return player.songPlaying(); };
  SongsTabState::Hooks hooks;
  hooks.play = [&player](TrackList songs, int index) { player.playFromTracks(std::move(songs), index); };
  hooks.openFolders = [&nav] { nav.openUtil(AppScreen::folders); };
  hooks.grantAccess = [&folders] { folders.grantAccess(); };
  hooks.rescan = [&library] { library.rescan(); };
  state_ = std::make_unique<SongsTabState>(library, services.selection(), std::move(look), std::move(hooks),
                                           processHost().pickedFolders);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  LibrarySongsModel* rows = state_->rows();
  connect(&player, &PlayerController::changed, rows, &LibrarySongsModel::playerChanged);
  connect(&player, &PlayerController::playingChanged, rows, &LibrarySongsModel::playerChanged);
  followCatalogue(engine, state_.get());
  ListPlace& place = ListPlace::of(engine, QStringLiteral("library.songs"));
  state_->setPlace(place.y.value_or(0));
  connect(state_.get(), &SongsTabState::placeChanged, &place,
          [&place, state = state_.get()] { place.y = state->place(); });
  emit songsChanged();
}

SortView::SortView(QQuickItem* parent) : ServicesItem(parent) {}
SortView::~SortView() = default;

void SortView::setKind(const QString& kind) {
  if (kind == kind_) return;
  kind_ = kind;
  makeChoices();
}

void SortView::setView(const QString& view) {
  if (view == view_) return;
  view_ = view;
  makeChoices();
}

void SortView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  makeChoices();
}

void SortView::makeChoices() {
  if (!services_) {
    emit choicesChanged();
    return;
  }
  choices_ = std::make_unique<SortChoices>(services_->library(), SortChoices::kindOf(kind_), view_);
  QQmlEngine::setObjectOwnership(choices_.get(), QQmlEngine::CppOwnership);
  followCatalogue(*engine_, choices_.get());
  emit choicesChanged();
}

FilterMenuView::FilterMenuView(QQuickItem* parent) : ServicesItem(parent) {}
FilterMenuView::~FilterMenuView() = default;

void FilterMenuView::bind(AppServices& services, QQmlEngine&) {
  menu_ = std::make_unique<FilterMenuState>(services.library(), services.stores().tags->allTags());
  QQmlEngine::setObjectOwnership(menu_.get(), QQmlEngine::CppOwnership);
  emit menuChanged();
}

}  // namespace pylo
