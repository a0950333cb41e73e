#pragma once

namespace pylo {

// How the current song's start work runs.
struct SongStart {
  // The player already stands at the song's place: no seek to its start point.
  bool alreadyPositioned = false;
  // Start at the trim start, not at a resume point.
  bool fromStart = false;
};

}  // namespace pylo
