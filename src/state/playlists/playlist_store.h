#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"

#include "domain/library/missing_song.h"
#include "domain/playlists/playlist.h"

namespace pylo {

// "playlists", "playlists.corrupt", "playlistMissing" and "nextPlaylistId".
class PlaylistStore {
 public:
  explicit PlaylistStore(Preferences& preferences);

  // An unreadable value is set aside under "playlists.corrupt" and reads as no playlists.
  PlaylistList load() const;
  // Not awaited.
  void save(const PlaylistList& playlists);
  MissingSongMap loadMissing() const;
  // An empty map removes the key. Not awaited.
  void saveMissing(const MissingSongMap& map);
  qint64 nextId() const;
  void setNextId(qint64 id);
  bool playlistsSetAside() const;

  // The same writes, for a caller that needs to know they reached the disk.
  QCoro::Task<PrefWrite> writePlaylists(const PlaylistList& playlists);
  QCoro::Task<PrefWrite> writeMissing(const MissingSongMap& map);

  Preferences& preferences() const { return prefs_; }

 private:
  Preferences& prefs_;
};

}  // namespace pylo
