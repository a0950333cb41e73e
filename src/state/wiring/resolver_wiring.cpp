#include "state/wiring/resolver_wiring.h"

#include "state/playlists/playlist_resolver.h"

namespace pylo {

void wirePlaylistResolver(ListenerStores& stores) {
  stores.playlistResolver = std::make_unique<PlaylistResolver>(*stores.playlists, *stores.trackMemory);
}

}  // namespace pylo
