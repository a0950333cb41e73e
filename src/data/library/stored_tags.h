#pragma once

#include <QString>
#include <optional>

#include "core/expected.h"

namespace TagLib {
class File;
}

namespace pylo {

enum class TagReadFailure {
  unreadable,   // missing, no access, or not a file TagLib can open
  unsupported,  // a kind of file without tags we read
};

struct TagReadError {
  TagReadFailure kind = TagReadFailure::unreadable;
  QString message;
};

// Our reading of the tag fields a song file stores: which frame, atom, comment or chunk feeds
// which field, and the raw texts kept when a number or date does not parse. Every text is
// repaired for byte-swapped UTF-16 and trimmed.
struct StoredTags {
  QString title;
  QString artist;
  QString albumArtist;
  QString album;
  QString composer;
  QString genre;
  QString language;
  std::optional<int> year;
  std::optional<int> trackNumber;
  QString trackText;
  QString yearText;

  bool operator==(const StoredTags&) const = default;

  // Reads the file without pictures; run it off the UI thread.
  static Expected<StoredTags, TagReadError> read(const QString& path);
  // The mapping of an opened file; the empty value for kinds of tag we do not read.
  static StoredTags of(TagLib::File& file);
};

// The year of a date text ("2021", "2021-05-03", "2021-05-03T10:00"); none when it is no date.
std::optional<int> yearOfDate(const QString& text);
// The number of a track text ("3", "03/12"); none when it is no number.
std::optional<int> numberOfTrack(const QString& text);

}  // namespace pylo
