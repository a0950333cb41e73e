#pragma once

#include "state/wiring/listener_stores.h"

namespace pylo {

// The playlist resolver over the playlists controller and the track memory, with a catalogue
// client of its own; it lives as long as the stores.
void wirePlaylistResolver(ListenerStores& stores);

}  // namespace pylo
