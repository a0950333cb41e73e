#include "core/async/completion.h"
#include "l10n/messages.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/playlist_chooser.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

namespace {

// The id that asks for a new playlist first.
constexpr qint64 newPlaylistId = -1;

// The new-playlist prompt; there are no shared playlists in this build, so it offers no
// public switch.
QCoro::Task<std::optional<PlaylistChoice>> askNewPlaylist(ActionScope scope) {
  QPointer<KitDialogs> dialogs = kitDialogsOf(scope);
  if (!dialogs) co_return std::nullopt;
  Completion<std::optional<QVariant>> answered;
  dialogs->createPlaylist(false, [answered](std::optional<QVariant> value) mutable { answered.complete(std::move(value)); });
  const std::optional<QVariant> answer = co_await answered;
  if (!answer) co_return std::nullopt;
  co_return choiceOf(*answer);
}

QCoro::Task<std::optional<PlaylistChoice>> choose(ActionScope scope, std::optional<qint64> playlistId) {
  if (!playlistId) co_return co_await showPlaylistChooser(scope);
  if (*playlistId == newPlaylistId) co_return co_await askNewPlaylist(scope);
  co_return PlaylistChoice(*playlistId);
}

QString addedToast(int added, int given, const QString& name) {
  const L& l = L::of();
  if (added == 0) return l.icuAlreadyIn(name);
  if (given == 1) return l.icuAddedToNamed(name);
  return l.icuAddedSongsTo(added, name);
}

}  // namespace

QCoro::Task<bool> TrackActions::addToPlaylist(ActionScope scope, TrackList tracks, std::optional<qint64> playlistId) {
  if (!scope.shown()) co_return false;
  const std::optional<PlaylistChoice> choice = co_await choose(scope, playlistId);
  if (!choice || !scope.shown()) co_return false;
  PlaylistsController& playlists = scope.services->playlists();
  qint64 id = 0;
  QString name;
  if (const auto* answer = std::get_if<NewPlaylistAnswer>(&*choice)) {
    const Playlist made = playlists.create(answer->name);
    id = made.id;
    name = made.name;
  } else {
    const std::optional<Playlist> chosen = playlists.byId(std::get<qint64>(*choice));
    if (!chosen) co_return false;
    id = chosen->id;
    name = chosen->name;
  }
  int added = 0;
  for (const TrackPtr& track : tracks) {
    const std::optional<Playlist> current = playlists.byId(id);
    if (!current || current->ids.contains(track->id)) continue;
    playlists.toggleTrack(id, track->id);
    ++added;
  }
  if (const std::optional<Playlist> now = playlists.byId(id)) name = now->name;
  if (ToastQueue* toasts = toastsOf(scope)) {
    QPointer<PlaylistsController> reach(&playlists);
    QPointer<NavController> nav(&scope.services->nav());
    toasts->show(addedToast(added, int(tracks.size()), name), [reach, nav, id] {
      if (reach && nav && reach->byId(id)) nav->openPlaylist(id);
    });
  }
  co_return true;
}

}  // namespace pylo
