#include "ui/playlists/playlist_removal.h"

#include <QSet>

#include "l10n/messages.h"
#include "state/library/favorites_controller.h"
#include "state/playlists/playlists_controller.h"
#include "ui/kit/toast_queue.h"
#include "ui/playlists/playlist_lines.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString quoted(const QString& text) { return u"\u201C"_s + text + u"\u201D"_s; }

}  // namespace

RemoveQuestion removeQuestion(bool liked, const TrackList& tracks, const QString& playlistName) {
  const L& words = L::of();
  const int n = int(tracks.size());
  const QString subject = n == 1 ? quoted(tracks.first()->title) : words.countSongs(n);
  if (liked)
    return {n == 1 ? words.plUnlikeTitle() : words.plUnlikeQ(subject), words.plComeOutOfLiked(n, subject),
            words.plUnlike()};
  return {n == 1 ? words.plRemoveTitle() : words.plRemoveQ(subject), words.plComeOutOfNamed(n, subject, playlistName),
          words.commonRemove()};
}

void removeFromPlaylist(PlaylistsController& playlists, ToastQueue* toasts, qint64 playlistId,
                        const TrackList& tracks, std::optional<int> at) {
  if (tracks.isEmpty()) return;
  const std::optional<Playlist> playlist = playlists.byId(playlistId);
  if (!playlist) return;
  QList<std::pair<int, QString>> removed;
  if (at) {
    if (*at < 0 || *at >= playlist->ids.size()) return;
    removed.append({*at, playlist->ids.at(*at)});
    playlists.removeTrackAt(playlistId, *at);
  } else {
    QSet<QString> ids;
    for (const TrackPtr& track : tracks) ids.insert(track->id);
    removed = entriesOf(playlist->ids, ids);
    if (removed.isEmpty()) return;
    playlists.removeTracks(playlistId, ids);
  }
  if (!toasts) return;
  const L& words = L::of();
  const QString message = tracks.size() == 1 && removed.size() == 1 ? words.toastRemoved(tracks.first()->title)
                                                                    : words.toastRemovedCount(int(removed.size()));
  toasts->show(
      message, [&playlists, playlistId, removed] { playlists.insertTracksAt(playlistId, removed); },
      words.commonUndo());
}

void unlikeWithUndo(FavoritesController& favorites, ToastQueue* toasts, const TrackList& tracks) {
  if (tracks.isEmpty()) return;
  const QStringList order = favorites.ids();
  QStringList ids;
  for (const TrackPtr& track : tracks) ids.append(track->id);
  favorites.removeAll(ids);
  if (!toasts) return;
  const L& words = L::of();
  const QString message =
      tracks.size() == 1 ? words.toastUnliked(tracks.first()->title) : words.toastUnlikedCount(int(tracks.size()));
  toasts->show(message, [&favorites, tracks, order] { favorites.restore(tracks, order); }, words.commonUndo());
}

}  // namespace pylo
