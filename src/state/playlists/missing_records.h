#pragma once

#include <QHash>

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

// putRecord for many records, with one index of the map rather than one walk per record.
inline void putRecords(MissingSongMap& map, const MissingSongMap& records) {
  QHash<QString, qsizetype> at;
  at.reserve(map.size() + records.size());
  for (qsizetype i = 0; i < map.size(); ++i) if (!at.contains(map[i].first)) at.insert(map[i].first, i);
  for (const auto& [id, song] : records) {
    if (const auto found = at.constFind(id); found != at.cend()) {
      map[*found].second = song;
      continue;
    }
    at.insert(id, map.size());
    map.append({id, song});
  }
}

}  // namespace pylo
