#pragma once

#include <QString>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

class FavoritesController;
class PlaylistsController;
class ToastQueue;

// The question before many songs leave a playlist or the liked songs.
struct RemoveQuestion {
  QString title;
  QString body;
  QString confirm;
};
RemoveQuestion removeQuestion(bool liked, const TrackList& tracks, const QString& playlistName);
// More than this many songs removed at once ask first.
inline constexpr int removeWithoutAsking = 20;

// Removals that the toast's Undo takes back. The controllers and the toasts outlive every
// screen, so a removal finishes (and can be undone) after the page that asked has closed.

// Without `at`, every entry of the songs; with it, that one entry. Undo puts each entry back at
// its former index. Nothing when the playlist is gone or nothing was removed.
void removeFromPlaylist(PlaylistsController& playlists, ToastQueue* toasts, qint64 playlistId,
                        const TrackList& tracks, std::optional<int> at = std::nullopt);
// Unlikes the songs; Undo likes them again in their former order.
void unlikeWithUndo(FavoritesController& favorites, ToastQueue* toasts, const TrackList& tracks);

}  // namespace pylo
