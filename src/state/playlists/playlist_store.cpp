#include "state/playlists/playlist_store.h"

#include "core/storage/preferences.h"

namespace pylo {

PlaylistStore::PlaylistStore(Preferences& preferences) : prefs_(preferences) {}

PlaylistList PlaylistStore::load() const { return {}; }
void PlaylistStore::save(const PlaylistList&) {}
MissingSongMap PlaylistStore::loadMissing() const { return {}; }
void PlaylistStore::saveMissing(const MissingSongMap&) {}
qint64 PlaylistStore::nextId() const { return 1; }
void PlaylistStore::setNextId(qint64) {}
bool PlaylistStore::playlistsSetAside() const { return false; }

}  // namespace pylo
