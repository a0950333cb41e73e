#pragma once

#include "domain/library/missing_song.h"

namespace pylo {

// Lookups in an ordered missing-song map.
inline const MissingSong* findRecord(const MissingSongMap& map, const QString& id) {
  for (const auto& entry : map) {
    if (entry.first == id) return &entry.second;
  }
  return nullptr;
}

// Replaces the record in place, or appends it.
inline void putRecord(MissingSongMap& map, const QString& id, const MissingSong& song) {
  for (auto& entry : map) {
    if (entry.first != id) continue;
    entry.second = song;
    return;
  }
  map.append({id, song});
}

}  // namespace pylo
