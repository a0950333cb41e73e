#include "domain/library/song_positions.h"

#include <utility>

namespace pylo {

SongPositions::SongPositions(TrackList songs, std::vector<qsizetype> positions)
    : songs_(std::move(songs)), positions_(std::move(positions)) {}

TrackList SongPositions::toList() const {
  TrackList out;
  out.reserve(size());
  for (qsizetype position : positions_) out.append(songs_.at(position));
  return out;
}

}  // namespace pylo
