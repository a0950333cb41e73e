#pragma once

#include <QString>
#include <optional>

#include <boost/json/object.hpp>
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
  // The compact form the charts cache keeps; "isrc" only when there is one.
  boost::json::object toJson() const;
  static std::optional<DeezerTrack> fromCache(const boost::json::value& json);
};

struct DeezerAlbum {
  qint64 id = 0;
  QString title;
  QString artist;
  QString cover;
  QString releaseDate;  // as the catalogue gives it

  // The release date's first four characters, else empty.
  QString year() const;
  static std::optional<DeezerAlbum> fromJson(const boost::json::value& json);
  boost::json::object toJson() const;
  static std::optional<DeezerAlbum> fromCache(const boost::json::value& json);
};

struct DeezerArtist {
  qint64 id = 0;
  QString name;
  QString picture;
  qint64 fans = 0;

  static std::optional<DeezerArtist> fromJson(const boost::json::value& json);
  boost::json::object toJson() const;
  static std::optional<DeezerArtist> fromCache(const boost::json::value& json);
};

// The 1000x1000 form of a sized catalogue picture address, else the address unchanged.
QString deezerBigArt(const QString& address);

// The largest picture an API object offers for `prefix` ("cover", "picture").
QString deezerArt(const boost::json::value& object, const char* prefix);

// Numbers and texts of API objects: absent, null or of another type read as 0 or empty.
qint64 deezerInt(const boost::json::value& object, const char* key);
QString deezerText(const boost::json::value& object, const char* key);

}  // namespace pylo
