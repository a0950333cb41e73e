#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include <boost/json/object.hpp>

#include "core/expected.h"
#include "core/stores/stored_value_error.h"

namespace pylo {

class SharedTexts;

// The two colours of the placeholder cover, each ARGB (alpha in the top byte).
struct ArtGradient {
  quint32 first = 0;
  quint32 second = 0;
  bool operator==(const ArtGradient&) const = default;
};

namespace ArtGradients {
inline constexpr ArtGradient grey{0xFF333335u, 0xFF161618u};
// The placeholder pair of a text key; the grey pair for the empty key.
ArtGradient forKey(const QString& key);
}  // namespace ArtGradients

// The fields copyWith may replace; a field left empty keeps the old value.
struct TrackChanges {
  std::optional<QString> albumArtist;
  std::optional<QString> artPath;
  std::optional<QString> genre;
  std::optional<QString> language;
};

// One song of any source. Held as `TrackPtr` and never changed once made: two tracks are the
// same only when they are the same object, and content comparisons compare `id`.
struct Track {
  QString id;
  QString sourceId;
  QString ref;
  QString title;
  QString artist;
  QString albumArtist;
  QString composer;
  QString album;
  QString genre;
  QString language;
  QString isrc;
  qint64 durationMs = 0;
  std::optional<int> year;
  std::optional<int> trackNumber;
  // When the song entered the library, in milliseconds since the epoch; `addedAt` in local time.
  qint64 added = 0;
  std::optional<QString> artPath;
  std::optional<QString> artUrl;  // never stored
  std::optional<qint64> ta;
  std::optional<qint64> tb;
  bool tagged = true;

  // A type error names the offending key.
  static Expected<Track, StoredValueError> fromJson(const boost::json::object& map);
  // The same, keeping texts that repeat over songs (names, genres, cover folders) once.
  static Expected<Track, StoredValueError> fromJson(const boost::json::object& map, SharedTexts& shared);
  boost::json::object toJson() const;
  Track copyWith(const TrackChanges& changes) const;

  QDateTime addedAt() const;
  QString displayArtist() const;
  QString displayAlbum() const;
  QString albumKey() const;
  ArtGradient gradient() const;
  bool hasArtwork() const;
  qint64 durationSec() const;

 private:
  static Expected<Track, StoredValueError> read(const boost::json::object& map, SharedTexts* shared);
};

using TrackPtr = std::shared_ptr<const Track>;
using TrackList = QList<TrackPtr>;

inline TrackPtr makeTrack(Track track) { return std::make_shared<const Track>(std::move(track)); }

}  // namespace pylo
