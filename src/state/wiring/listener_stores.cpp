#include "state/wiring/listener_stores.h"

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"

namespace pylo {

std::unique_ptr<ListenerStores> ListenerStores::wire(Preferences& preferences) {
  auto stores = std::make_unique<ListenerStores>();
  stores->statsStore = std::make_unique<StatsStore>(preferences);
  Preferences* prefs = &preferences;
  stores->onQuarantine = [prefs](const QString& store) { QuarantineNotice::record(*prefs, store); };
  // The rest of the unit comes with the controllers it makes, in this order: the listen log
  // (its load started at once, its completion kept), the lyrics store and controller, pins,
  // song and artist marks, tags, playlists, the liked songs ("likedIds", "likedSnapshots";
  // stations and episodes refused) and liked episodes ("likedEpisodeIds",
  // "likedEpisodeSnapshots"), the track memory with its keep-set and the playlists' flush
  // hook, the playlist resolver, the playback marks and the radio, then the re-homing of
  // liked stations and episodes.
  return stores;
}

}  // namespace pylo
