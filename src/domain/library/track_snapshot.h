#pragma once

#include "core/stores/compact_track.h"
#include "domain/library/track.h"

namespace pylo {

// The copy of a track kept to show and play it when its source does not list it: the fields
// of the compact form, the cover address without credentials.
TrackPtr snapshotOf(const Track& track);

CompactTrack compactOf(const Track& track);
// The other fields empty, added at the epoch, tagged.
TrackPtr trackOfCompact(const CompactTrack& compact);

}  // namespace pylo
