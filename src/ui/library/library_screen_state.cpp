#include "ui/library/library_screen_state.h"

#include <algorithm>
#include <cmath>

#include "core/startup/host.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_tabs.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/action_prompts.h"
#include "ui/kit/toast_queue.h"
#include "ui/tagfill/tag_fill_sheets.h"

namespace pylo {
namespace {

const QString libraryScope = QStringLiteral("library");
constexpr LibraryTab tabOrder[] = {LibraryTab::songs, LibraryTab::albums, LibraryTab::artists, LibraryTab::playlists};

QCoro::Task<bool> addAll(PlayerController& player, TrackList tracks) {
  QCoro::Task<> adding = player.addAllToQueue(std::move(tracks));
  co_await std::move(adding);
  co_return true;
}

// The songs whose source lets their files move.
QCoro::Task<bool> moveMovable(ActionScope scope, TrackList tracks) {
  TrackList movable;
  if (scope.services)
    for (const TrackPtr& track : tracks)
      if (scope.services->sources().actionsFor(*track).contains(TrackAction::moveFile)) movable.append(track);
  if (movable.isEmpty()) co_return false;
  co_return co_await TrackActions::moveToFolder(scope, std::move(movable));
}

}  // namespace

TrackList filedTracksOf(const AppServices& services) {
  return filedTracks(*services.stores().favorites, services.library().byId(), services.playlists().playlists(),
                     [&services](const QString& id) { return services.trackFor(id); });
}

LibraryScreenState::LibraryScreenState(LibraryController& library, std::function<TrackList()> filed,
                                       SelectionController& selection, NavController& nav, PlayerController& player,
                                       ToastQueue& toasts, std::optional<ActionScope> files, QObject* parent)
    : QObject(parent),
      library_(library),
      filed_(std::move(filed)),
      selection_(selection),
      nav_(nav),
      player_(player),
      toasts_(toasts),
      bar_(selection, libraryScope, [&library] { return librarySelectable(library); },
           [&library] { return library.byId(); }, libraryActions(player, files)) {
  connect(&selection_, &SelectionController::changed, this, &LibraryScreenState::barShownChanged);
  connect(&nav_, &NavController::libraryTabChanged, this, [this] {
    emit tabChanged();
    emit barShownChanged();
  });
  connect(&library_, &LibraryController::changed, this, [this] {
    bar_.refresh();
    emit libraryChanged();
  });
}

QList<SelectionAction> LibraryScreenState::libraryActions(PlayerController& player,
                                                          const std::optional<ActionScope>& files) {
  SelectionAction queue;
  queue.icon = QStringLiteral("glyphs/playlist_add.svg");
  queue.label = QStringLiteral("queueTitle");
  queue.menuLabel = QStringLiteral("commonAddToQueue");
  queue.run = [&player](TrackList tracks) { return addAll(player, std::move(tracks)); };
  if (!files) return {queue};
  const ActionScope scope = *files;

  SelectionAction playlist;
  playlist.icon = QStringLiteral("glyphs/queue_music.svg");
  playlist.label = QStringLiteral("commonPlaylistWord");
  playlist.menuLabel = QStringLiteral("commonAddToPlaylist");
  playlist.menuAsks = true;
  playlist.run = [scope](TrackList tracks) { return TrackActions::addToPlaylist(scope, std::move(tracks)); };

  SelectionAction edit;
  edit.icon = QStringLiteral("glyphs/edit.svg");
  edit.label = QStringLiteral("plEdit");
  edit.menuLabel = QStringLiteral("menuEditInfo");
  edit.menuAsks = true;
  edit.run = [scope](TrackList tracks) { return TrackActions::editInfoBulk(scope, std::move(tracks)); };

  SelectionAction fill;
  fill.icon = QStringLiteral("glyphs/menu_info.svg");
  fill.label = QStringLiteral("menuFillMissing");
  fill.menuAsks = true;
  fill.run = [scope](TrackList tracks) { return showLibraryFillSheet(scope, std::move(tracks)); };

  SelectionAction remove;
  remove.icon = QStringLiteral("glyphs/trash.svg");
  remove.label = QStringLiteral("commonDelete");
  remove.menuLabel = QStringLiteral("sgDeleteEllipsis");
  remove.danger = true;
  remove.run = [scope](TrackList tracks) { return TrackActions::deleteTracks(scope, std::move(tracks)); };

  if (!hostOf(scope).moveFiles) return {queue, playlist, edit, remove, fill};
  SelectionAction move;
  move.icon = QStringLiteral("glyphs/file_move.svg");
  move.label = QStringLiteral("cmnMove");
  move.menuLabel = QStringLiteral("cmnMoveToFolder");
  move.menuAsks = true;
  move.run = [scope](TrackList tracks) { return moveMovable(scope, std::move(tracks)); };
  return {queue, playlist, edit, move, remove, fill};
}

bool LibraryScreenState::barShown() const {
  return selection_.ownedBy(libraryScope) && nav_.libraryTab() == LibraryTab::songs;
}

int LibraryScreenState::tabIndex() const {
  const auto* at = std::find(std::begin(tabOrder), std::end(tabOrder), nav_.libraryTab());
  return int(at - std::begin(tabOrder));
}

QStringList LibraryScreenState::tabNames() const {
  QStringList names;
  for (LibraryTab tab : tabOrder) names.append(nameOf(tab));
  return names;
}

QStringList LibraryScreenState::tabLabels() const {
  const L& words = L::of();
  return {words.libTabSongs(), words.libTabAlbums(), words.libTabArtists(), words.tabPlaylists()};
}

bool LibraryScreenState::hasAnySongs() const { return libraryHasAnySongs(library_); }

void LibraryScreenState::shuffleTab() {
  TrackList songs = shuffleQueueForTab(library_, nav_.libraryTab(), filed_);
  if (songs.isEmpty()) {
    toasts_.show(L::of().toastNothingToShuffle());
    return;
  }
  player_.shuffleTracks(std::move(songs));
}

void LibraryScreenState::selectSongs() {
  if (nav_.libraryTab() != LibraryTab::songs) nav_.setTab(LibraryTab::songs);
  selection_.enter(std::nullopt, libraryScope);
}

QString LibraryScreenState::tabHint(int index) const { return L::of().a11yTabNOfM(index + 1, std::size(tabOrder)); }

double LibraryScreenState::progressOf(qint64 positionMs, qint64 durationMs) {
  if (durationMs < 1) return 0;
  return std::clamp(double(positionMs) / double(durationMs), 0.0, 1.0);
}

double LibraryScreenState::switchStart(double c) { return c >= 0.5 ? 1 - c : std::max(c, 0.0); }

double LibraryScreenState::switchOpacity(double c) {
  const double v = std::clamp(c, 0.0, 1.0);
  const double x = v < 0.5 ? 1 - 2 * v : 2 * v - 1;
  return 1 - std::pow(1 - x, 3);
}

double LibraryScreenState::switchShift(double c, int direction) {
  const double side = c < 0.5 ? -1 : 1;
  return side * direction * 12 * (1 - switchOpacity(c));
}

void LibraryScreenState::catalogueReplaced() {
  emit wordsChanged();
  bar_.catalogueReplaced();
}

}  // namespace pylo
