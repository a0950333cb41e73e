#pragma once

#include <QString>
#include <optional>

#include "data/media/media_ops.h"
#include "domain/library/track.h"

namespace pylo {

// Better tags for one song, from the music metadata service or the fingerprint lookup.
struct TagSuggestion {
  std::optional<QString> title;
  std::optional<QString> artist;
  std::optional<QString> albumArtist;
  std::optional<QString> album;
  std::optional<QString> composer;
  std::optional<QString> genre;
  std::optional<QString> language;
  std::optional<int> year;
  std::optional<int> trackNumber;
  int score = 0;  // 0..100
  bool bySound = false;

  // The suggested value of a field as text; numbers in decimal.
  std::optional<QString> valueFor(TagField field) const;
};

// A song's present value of a field as text: empty when it has none.
QString currentValue(const Track& track, TagField field);

}  // namespace pylo
