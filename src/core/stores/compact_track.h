#pragma once

#include <QString>
#include <optional>

#include <boost/json.hpp>

#include "core/stores/stored_value_error.h"

namespace pylo {

// The fields of a track that the compact track JSON keeps: the short form in which the
// remembered tracks, the favourites snapshots and backups store a track.
struct CompactTrack {
  QString id;
  QString sourceId;
  QString sourceRef;
  QString title;
  QString artist;
  QString album;
  qint64 durationMs = 0;
  // A cover URL or a source's art reference; not the local cover path.
  std::optional<QString> artUrl;

  bool operator==(const CompactTrack&) const = default;
};

// {"i", "s", "r", "t", "a", "l", "d", "u"} in that order; "a", "l" and "u" only when not empty.
boost::json::object compactTrackToJson(const CompactTrack& track);

// What reading a compact track gave: the track, none for a value without the required fields,
// or a type error for an optional field of the wrong type (an unreadable stored value).
struct CompactTrackRead {
  std::optional<CompactTrack> track;
  std::optional<StoredValueError> error;
};
CompactTrackRead compactTrackFromJson(const boost::json::value& value);

}  // namespace pylo
