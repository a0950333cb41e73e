#pragma once

#include <QString>
#include <optional>

#include <boost/json/value.hpp>

namespace pylo {

// A track of the music catalogue; a reader gives one only with a positive id and a title.
struct DeezerTrack {
  qint64 id = 0;
  QString title;
  QString artist;
  QString album;
  QString art;
  QString preview;  // the 30-second preview, empty when the catalogue offers none
  qint64 durationMs = 0;
  qint64 artistId = 0;
  qint64 albumId = 0;
  QString isrc;

  // A track object of the API; `fallbackAlbum` and `fallbackArt` serve tracks without an album
  // of their own (an album's track list).
  static std::optional<DeezerTrack> fromJson(const boost::json::value& json, const QString& fallbackAlbum = {},
                                             const QString& fallbackArt = {});
};

// The largest picture an API object offers for `prefix` ("cover", "picture").
QString deezerArt(const boost::json::value& object, const char* prefix);

// Numbers and texts of API objects: absent, null or of another type read as 0 or empty.
qint64 deezerInt(const boost::json::value& object, const char* key);
QString deezerText(const boost::json::value& object, const char* key);

}  // namespace pylo
