#include "ui/menus/song_menu_views.h"

#include <QQmlEngine>

#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/track_actions_view.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/menus/context_menu_host.h"
#include "ui/menus/menu_runner.h"

namespace pylo {

SongSheetLive songSheetLive(AppServices& services, TrackPtr track) {
  ListenerStores& stores = services.stores();
  SongSheetLive live;
  live.marks = stores.songMarks.get();
  live.pins = stores.pins.get();
  live.likes = {stores.favorites.get(), stores.episodeFavorites.get()};
  AppServices* reach = &services;
  live.liked = [reach, track] { return reach->trackLiked(*track); };
  live.toggleLike = [reach, track] { reach->toggleTrackLike(*track); };
  return live;
}

namespace {

MenuReach reachFor(QQuickItem* item, AppServices& services) {
  if (ContextMenuHost* host = ContextMenuHost::of(item)) return host->reach();
  return MenuReach{&services, nullptr, nullptr, {}};
}

}  // namespace

SongMenuSheetView::SongMenuSheetView(QQuickItem* parent) : ServicesItem(parent) {
  connect(this, &SongMenuSheetView::optionsChanged, this, &SongMenuSheetView::make);
}
SongMenuSheetView::~SongMenuSheetView() = default;

void SongMenuSheetView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  make();
}

void SongMenuSheetView::make() {
  if (!services_ || state_ || sheetId_ <= 0 || trackId_.isEmpty()) return;
  AppServices& services = *services_;
  QQmlEngine& engine = *engine_;
  const TrackPtr track = services.trackFor(trackId_);
  if (!track) return;
  const MenuReach reach = reachFor(this, services);
  const MenuRunner runner(reach);
  const std::optional<int> queueIndex = queueIndex_ >= 0 ? std::optional<int>(queueIndex_) : std::nullopt;
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(&engine);
  const int sheetId = sheetId_;
  const QString trackId = trackId_;
  QPointer<ContextMenuHost> host = ContextMenuHost::of(this);
  SongSheetHooks hooks;
  hooks.run = [runner, trackId, queueIndex](const QString& action) { runner.runTrack(action, trackId, queueIndex); };
  hooks.close = [sheets, sheetId] {
    if (sheets) sheets->close(sheetId, {});
  };
  hooks.closeAll = [sheets, sheetId] {
    if (sheets) sheets->closeChain(sheetId);
  };
  hooks.openEditSheet = [host, trackId] {
    if (host) host->showSheet("EditSongSheet.qml", {{QStringLiteral("trackId"), trackId}}, true);
  };
  state_ = std::make_unique<SongMenuSheetState>(readTrackFacts(services, *track),
                                                TrackMenuOptions{hideAlbum_, hideArtist_, queueIndex}, SongHeader::of(*track),
                                                songSheetLive(services, track), std::move(hooks));
  if (reach.files) {
    QPointer<SongMenuSheetState> state = state_.get();
    connect(reach.files, &TrackActionsView::finished, state_.get(), [state, sheets, sheetId](const QString& action, bool done) {
      if (state && action == QLatin1String("share") && sheets && sheets->isActive(sheetId)) state->shareFinished(done);
    });
  }
  emit stateChanged();
}

EditSongSheetView::EditSongSheetView(QQuickItem* parent) : ServicesItem(parent) {
  connect(this, &EditSongSheetView::optionsChanged, this, &EditSongSheetView::make);
}
EditSongSheetView::~EditSongSheetView() = default;

void EditSongSheetView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  make();
}

void EditSongSheetView::make() {
  if (!services_ || state_ || sheetId_ <= 0 || trackId_.isEmpty()) return;
  AppServices& services = *services_;
  QQmlEngine& engine = *engine_;
  const TrackPtr track = services.trackFor(trackId_);
  if (!track) return;
  const MenuRunner runner(reachFor(this, services));
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(&engine);
  const int sheetId = sheetId_;
  const QString trackId = trackId_;
  SongSheetHooks hooks;
  hooks.run = [runner, trackId](const QString& action) { runner.runTrack(action, trackId); };
  hooks.close = [sheets, sheetId] {
    if (sheets) sheets->close(sheetId, {});
  };
  hooks.closeAll = [sheets, sheetId] {
    if (sheets) sheets->closeChain(sheetId);
  };
  state_ = std::make_unique<EditSongSheetState>(readTrackFacts(services, *track), SongHeader::of(*track),
                                                songSheetLive(services, track), std::move(hooks));
  emit stateChanged();
}

}  // namespace pylo
