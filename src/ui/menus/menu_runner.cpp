#include "ui/menus/menu_runner.h"

#include <qcoro/qcorotask.h>

#include "domain/library/group_sort.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/track_actions_view.h"
#include "ui/kit/toast_queue.h"
#include "ui/queue/queue_undo.h"

namespace pylo {

namespace {

TrackList tracksOf(const AppServices& services, const QStringList& ids) {
  TrackList tracks;
  for (const QString& id : ids)
    if (TrackPtr track = services.trackFor(id)) tracks.append(std::move(track));
  return tracks;
}

// From the last to the first, so that the songs follow the current one in their own order.
QCoro::Task<> playAllNext(PlayerController& player, TrackList tracks) {
  for (auto it = tracks.crbegin(); it != tracks.crend(); ++it) co_await player.playNext(*it);
}

QCoro::Task<> queueAll(PlayerController& player, TrackList tracks) {
  for (const TrackPtr& track : tracks) co_await player.addToQueue(track);
}

bool is(const QString& action, const char* name) { return action == QLatin1String(name); }

}  // namespace

void MenuRunner::togglePinWithUndo(PinsController& pins, ToastQueue* toasts, PinKind kind, const QString& id) {
  const int index = pins.indexOf(kind, id);
  const bool pinned = pins.toggle(kind, id);
  if (!toasts) return;
  const L& l = L::of();
  QPointer<PinsController> reach(&pins);
  toasts->show(pinned ? l.plPinned() : l.plUnpinned(), [reach, pinned, index, kind, id] {
    if (!reach) return;
    if (pinned) {
      if (reach->isPinned(kind, id)) reach->toggle(kind, id);
    } else {
      reach->pinAt(index, kind, id);
    }
  }, l.commonUndo());
}

void MenuRunner::removeFromPlaylistWithUndo(PlaylistsController& playlists, ToastQueue* toasts, qint64 playlistId,
                                            const Track& track) {
  const std::optional<Playlist> playlist = playlists.byId(playlistId);
  if (!playlist) return;
  const int at = int(playlist->ids.indexOf(track.id));
  if (at < 0) return;
  playlists.removeTrackAt(playlistId, at);
  if (!toasts) return;
  QPointer<PlaylistsController> reach(&playlists);
  const QString trackId = track.id;
  toasts->show(L::of().toastRemoved(track.title), [reach, playlistId, at, trackId] {
    if (reach) reach->insertTracksAt(playlistId, {{at, trackId}});
  }, L::of().commonUndo());
}

void MenuRunner::runTrack(const QString& action, const QString& trackId, std::optional<int> queueIndex,
                          std::optional<qint64> playlistId) const {
  AppServices* services = reach_.services;
  if (!services) return;
  const TrackPtr track = services->trackFor(trackId);
  if (!track) return;
  ListenerStores& stores = services->stores();
  if (is(action, MenuActions::removeFromQueue)) {
    if (queueIndex && reach_.toasts) leaveQueue(services->player(), *reach_.toasts, *queueIndex, trackId);
  } else if (is(action, MenuActions::playNext)) {
    services->player().playNext(track);
  } else if (is(action, MenuActions::addToQueue)) {
    services->player().addToQueue(track);
  } else if (is(action, MenuActions::removeFromPlaylist)) {
    if (playlistId && *playlistId > 0)
      removeFromPlaylistWithUndo(services->playlists(), reach_.toasts, *playlistId, *track);
  } else if (is(action, MenuActions::choosePlaylist)) {
    if (reach_.files) reach_.files->addToPlaylist({trackId});
  } else if (const std::optional<qint64> chosen = MenuActions::addToPlaylistOf(action)) {
    if (reach_.files) reach_.files->addToPlaylist({trackId}, QVariant::fromValue(*chosen));
  } else if (is(action, MenuActions::like)) {
    services->toggleTrackLike(*track);
  } else if (is(action, MenuActions::share)) {
    if (reach_.files) reach_.files->shareTrack(trackId);
  } else if (is(action, MenuActions::findElsewhere)) {
    if (reach_.files) reach_.files->findElsewhere(trackId);
  } else if (is(action, MenuActions::openAlbum)) {
    services->nav().openAlbum(track->displayAlbum(), track->album.isEmpty() ? QString() : albumArtistOf(*track));
  } else if (is(action, MenuActions::openArtist)) {
    services->nav().openArtist(track->displayArtist());
  } else if (is(action, MenuActions::openAlbumArtist)) {
    services->nav().openArtist(track->albumArtist);
  } else if (is(action, MenuActions::editInfo)) {
    if (reach_.files) reach_.files->editInfo(trackId);
  } else if (is(action, MenuActions::changeArtwork)) {
    if (reach_.files) reach_.files->changeArtwork(trackId);
  } else if (is(action, MenuActions::fillDetails)) {
    if (reach_.files) reach_.files->fillDetails(trackId);
  } else if (is(action, MenuActions::findLyrics)) {
    if (reach_.findLyrics) reach_.findLyrics(*track);
  } else if (is(action, MenuActions::editLyrics)) {
    services->nav().openLyricsEditor(trackId, false);
  } else if (is(action, MenuActions::editTags)) {
    if (reach_.files) reach_.files->editTags(trackId);
  } else if (const std::optional<int> stars = MenuActions::starsOf(action)) {
    stores.songMarks->setStars(trackId, *stars);
  } else if (is(action, MenuActions::clearStars)) {
    stores.songMarks->clearStars(trackId);
  } else if (is(action, MenuActions::neverPlayOn) || is(action, MenuActions::neverPlayOff)) {
    stores.songMarks->setNeverPlay(trackId, is(action, MenuActions::neverPlayOn));
  } else if (is(action, MenuActions::note)) {
    if (reach_.openNote) reach_.openNote(trackId);
  } else if (is(action, MenuActions::details)) {
    services->nav().openDetails(trackId);
  } else if (is(action, MenuActions::poster)) {
    services->nav().openPoster(trackId);
  } else if (is(action, MenuActions::pin)) {
    togglePinWithUndo(*stores.pins, reach_.toasts, PinKind::song, trackId);
  } else if (is(action, MenuActions::move)) {
    if (reach_.files) reach_.files->moveToFolder({trackId});
  } else if (is(action, MenuActions::reveal)) {
    if (reach_.files) reach_.files->revealFile(trackId);
  } else if (is(action, MenuActions::remove)) {
    if (reach_.files) reach_.files->deleteTracks({trackId});
  }
}

void MenuRunner::runGroup(const QString& action, const QStringList& trackIds, const GroupMenuOptions& options) const {
  AppServices* services = reach_.services;
  if (!services) return;
  PlayerController& player = services->player();
  if (is(action, MenuActions::play)) {
    player.playFromTracks(tracksOf(*services, trackIds), 0);
  } else if (is(action, MenuActions::shuffle)) {
    player.shuffleTracks(tracksOf(*services, trackIds));
  } else if (is(action, MenuActions::playNext)) {
    playAllNext(player, tracksOf(*services, trackIds));
  } else if (is(action, MenuActions::addToQueue)) {
    queueAll(player, tracksOf(*services, trackIds));
  } else if (const std::optional<qint64> chosen = MenuActions::addToPlaylistOf(action)) {
    if (reach_.files) reach_.files->addToPlaylist(trackIds, QVariant::fromValue(*chosen));
  } else if (is(action, MenuActions::openArtist)) {
    if (!options.artist.isEmpty()) services->nav().openArtist(options.artist);
  } else if (is(action, MenuActions::pin)) {
    if (options.pin) togglePinWithUndo(*services->stores().pins, reach_.toasts, options.pin->kind, options.pin->id);
  }
}

}  // namespace pylo
