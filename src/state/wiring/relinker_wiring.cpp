#include "state/wiring/relinker_wiring.h"

#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "state/library/track_memory.h"
#include "state/playlists/playlist_relinker.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

std::unique_ptr<PlaylistRelinker> wireRelinker(LibraryController& library, PlaylistsController& playlists,
                                               TrackMemory& memory, SettingsStore& settings) {
  RelinkerHooks hooks;
  hooks.libraryTracks = [&library] { return library.tracks(); };
  hooks.libraryIdle = [&library] { return !loadingOrScanning(library.status()); };
  hooks.playlistIds = [&playlists] {
    PlaylistEntries entries;
    for (const Playlist& playlist : playlists.playlists()) entries.insert(playlist.id, playlist.ids);
    return entries;
  };
  hooks.setTracks = [&playlists](qint64 id, const QStringList& ids) { playlists.setTracks(id, ids); };
  hooks.placeholders = [&playlists] { return playlists.placeholders(); };
  hooks.fillPlaceholders = [&playlists](const MissingMatches& fills) { return playlists.fillPlaceholders(fills); };
  hooks.playlistName = [&playlists](qint64 id) -> std::optional<QString> {
    const std::optional<Playlist> playlist = playlists.byId(id);
    return playlist ? std::optional(playlist->name) : std::nullopt;
  };
  hooks.rememberTracks = [&memory](const TrackList& tracks) { memory.rememberAll(tracks); };
  hooks.matchMissing = &matchMissingInBackground;
  auto relinker = std::make_unique<PlaylistRelinker>(std::move(hooks), settings);
  PlaylistRelinker* held = relinker.get();
  QObject::connect(&library, &LibraryController::changed, held, [held] { held->libraryChanged(); });
  QObject::connect(&playlists, &PlaylistsController::changed, held, [held] { held->playlistsChanged(); });
  return relinker;
}

}  // namespace pylo
