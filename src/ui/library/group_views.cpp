#include "ui/library/group_views.h"

#include <QQmlEngine>

#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"

namespace pylo {
namespace {

// A page's state belongs to its view; its texts follow the catalogue.
template <typename State>
void ownPageState(State* state, QQmlEngine& engine) {
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  if (KitTexts* texts = EngineObjects::find<KitTexts>(&engine))
    QObject::connect(texts, &KitTexts::catalogueChanged, state, [state] { state->sync(); });
}

}  // namespace

GroupPlayer groupPlayerOf(PlayerController& player) {
  GroupPlayer out;
  out.playFrom = [&player](const TrackList& tracks, int index, std::optional<bool> shuffle) {
    player.playFromTracks(tracks, index, shuffle);
  };
  out.shuffle = [&player](const TrackList& tracks) { player.shuffleTracks(tracks); };
  out.currentId = [&player] {
    const TrackPtr current = player.currentTrack();
    return current ? current->id : QString();
  };
  out.songPlaying = [&player] { return player.songPlaying(); };
  return out;
}

ListPlace& ListPlace::of(QQmlEngine& engine, const QString& pageKey) {
  if (auto* place = engine.findChild<ListPlace*>(pageKey, Qt::FindDirectChildrenOnly)) return *place;
  auto* place = new ListPlace(&engine);
  place->setObjectName(pageKey);
  return *place;
}

void TabView::setPlaceY(double y) {
  if (!place_ || place_->y == y) return;
  place_->y = y;
  emit placeChanged();
}

void TabView::keepPlace(QQmlEngine& engine, const QString& pageKey) {
  place_ = &ListPlace::of(engine, pageKey);
  emit placeChanged();
}

AlbumsTabView::~AlbumsTabView() = default;
ArtistsTabView::~ArtistsTabView() = default;
AlbumPageView::~AlbumPageView() = default;
ArtistPageView::~ArtistPageView() = default;

void AlbumsTabView::bind(AppServices& services, QQmlEngine& engine) {
  keepPlace(engine, QStringLiteral("library.albums"));
  state_ = std::make_unique<AlbumsTabState>(services.library());
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

void ArtistsTabView::bind(AppServices& services, QQmlEngine& engine) {
  keepPlace(engine, QStringLiteral("library.artists"));
  state_ = std::make_unique<ArtistsTabState>(services.library(), *services.stores().artistMarks);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

void AlbumPageView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController& player = services.player();
  state_ = std::make_unique<AlbumPageState>(services.library(), groupPlayerOf(player));
  connect(&player, &PlayerController::changed, state_.get(), &AlbumPageState::playerChanged);
  ownPageState(state_.get(), engine);
  emit stateChanged();
}

void ArtistPageView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController& player = services.player();
  state_ = std::make_unique<ArtistPageState>(services.library(), *services.stores().artistMarks,
                                             groupPlayerOf(player));
  connect(&player, &PlayerController::changed, state_.get(), &ArtistPageState::playerChanged);
  ownPageState(state_.get(), engine);
  emit stateChanged();
}

}  // namespace pylo
