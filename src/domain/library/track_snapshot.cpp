#include "domain/library/track_snapshot.h"

#include "core/net/address_credentials.h"

namespace pylo {

CompactTrack compactOf(const Track& track) {
  return {track.id, track.sourceId, track.ref, track.title, track.artist, track.album, track.durationMs, track.artUrl};
}

TrackPtr trackOfCompact(const CompactTrack& compact) {
  Track track;
  track.id = compact.id;
  track.sourceId = compact.sourceId;
  track.ref = compact.sourceRef;
  track.title = compact.title;
  track.artist = compact.artist;
  track.album = compact.album;
  track.durationMs = compact.durationMs;
  if (compact.artUrl && !compact.artUrl->isEmpty()) track.artUrl = compact.artUrl;
  return makeTrack(std::move(track));
}

TrackPtr snapshotOf(const Track& track) {
  CompactTrack compact = compactOf(track);
  if (compact.artUrl) compact.artUrl = withoutCredentials(*compact.artUrl);
  return trackOfCompact(compact);
}

}  // namespace pylo
