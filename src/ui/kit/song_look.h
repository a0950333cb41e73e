#pragma once

#include <QString>
#include <optional>

namespace pylo {

// One row's own playing state: its song is the queue's current one, and that song sounds.
struct SongLook {
  bool current = false;
  bool playing = false;
  bool operator==(const SongLook&) const = default;
};

// `currentId` is the track id of the queue's current entry, none for an empty queue.
SongLook songLook(const std::optional<QString>& currentId, bool songPlaying, const QString& songId);

}  // namespace pylo
