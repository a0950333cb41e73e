#include "data/catalogue/deezer_track.h"

#include <QRegularExpression>
#include <cmath>
#include <string>

#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {
const boost::json::value* member(const boost::json::value& object, const char* key) {
  return object.is_object() ? object.as_object().if_contains(key) : nullptr;
}
boost::json::string text(const QString& value) { return toJsonString(value); }

// Reads a cache object's id and title (or name); false when either test fails.
bool cacheHead(const boost::json::value& json, const char* titleKey, qint64& id, QString& title) {
  if (!json.is_object()) return false;
  id = deezerInt(json, "i");
  title = deezerText(json, titleKey);
  return id > 0 && !title.isEmpty();
}

}  // namespace

QString deezerBigArt(const QString& address) {
  static const QRegularExpression sized(
      uR"(^(https://[a-z0-9-]+\.dzcdn\.net/images/(?:cover|artist)/[0-9a-f]+/)\d{2,4}x\d{2,4}-)"_s);
  const auto match = sized.match(address);
  if (!match.hasMatch()) return address;
  return match.captured(1) + u"1000x1000-"_s + address.mid(match.capturedEnd());
}

qint64 deezerInt(const boost::json::value& object, const char* key) {
  const auto* value = member(object, key);
  if (!value) return 0;
  if (value->is_double() && std::isinf(value->as_double())) return 0;
  return jsonTruncatedInt(*value).value_or(0);
}

QString deezerText(const boost::json::value& object, const char* key) {
  const auto* value = member(object, key);
  return value && value->is_string() ? fromJsonString(value->as_string()) : QString();
}

QString deezerArt(const boost::json::value& object, const char* prefix) {
  const std::string base(prefix);
  for (const char* suffix : {"_xl", "_big", "_medium", ""}) {
    const QString text = deezerText(object, (base + suffix).c_str());
    if (!text.isEmpty()) return text;
  }
  return {};
}

std::optional<DeezerTrack> DeezerTrack::fromJson(const boost::json::value& json, const QString& fallbackAlbum,
                                                 const QString& fallbackArt) {
  if (!json.is_object()) return std::nullopt;
  DeezerTrack track;
  track.id = deezerInt(json, "id");
  track.title = deezerText(json, "title");
  if (track.id <= 0 || track.title.isEmpty()) return std::nullopt;
  static const boost::json::value none;
  const auto* artist = member(json, "artist");
  const auto* album = member(json, "album");
  const bool albumObject = album && album->is_object();
  track.artist = deezerText(artist ? *artist : none, "name");
  track.artistId = deezerInt(artist ? *artist : none, "id");
  track.album = albumObject && member(*album, "title") ? deezerText(*album, "title") : fallbackAlbum;
  track.albumId = deezerInt(album ? *album : none, "id");
  const QString cover = albumObject ? deezerArt(*album, "cover") : QString();
  track.art = cover.isEmpty() ? fallbackArt : cover;
  track.preview = deezerText(json, "preview");
  track.durationMs = deezerInt(json, "duration") * 1000;
  track.isrc = deezerText(json, "isrc");
  return track;
}

boost::json::object DeezerTrack::toJson() const {
  boost::json::object json;
  json["i"] = id;
  json["t"] = text(title);
  json["a"] = text(artist);
  json["l"] = text(album);
  json["p"] = text(art);
  json["u"] = text(preview);
  json["d"] = durationMs;
  json["ai"] = artistId;
  json["li"] = albumId;
  if (!isrc.isEmpty()) json["isrc"] = text(isrc);
  return json;
}

std::optional<DeezerTrack> DeezerTrack::fromCache(const boost::json::value& json) {
  DeezerTrack track;
  if (!cacheHead(json, "t", track.id, track.title)) return std::nullopt;
  track.artist = deezerText(json, "a");
  track.album = deezerText(json, "l");
  track.art = deezerBigArt(deezerText(json, "p"));
  track.preview = deezerText(json, "u");
  track.durationMs = deezerInt(json, "d");
  track.artistId = deezerInt(json, "ai");
  track.albumId = deezerInt(json, "li");
  track.isrc = deezerText(json, "isrc");
  return track;
}

QString DeezerAlbum::year() const { return releaseDate.size() >= 4 ? releaseDate.left(4) : QString(); }

std::optional<DeezerAlbum> DeezerAlbum::fromJson(const boost::json::value& json) {
  if (!json.is_object()) return std::nullopt;
  DeezerAlbum album;
  album.id = deezerInt(json, "id");
  album.title = deezerText(json, "title");
  if (album.id <= 0 || album.title.isEmpty()) return std::nullopt;
  if (const auto* artist = member(json, "artist")) album.artist = deezerText(*artist, "name");
  album.cover = deezerArt(json, "cover");
  album.releaseDate = deezerText(json, "release_date");
  return album;
}

boost::json::object DeezerAlbum::toJson() const {
  boost::json::object json;
  json["i"] = id;
  json["t"] = text(title);
  json["a"] = text(artist);
  json["c"] = text(cover);
  json["r"] = text(releaseDate);
  return json;
}

std::optional<DeezerAlbum> DeezerAlbum::fromCache(const boost::json::value& json) {
  DeezerAlbum album;
  if (!cacheHead(json, "t", album.id, album.title)) return std::nullopt;
  album.artist = deezerText(json, "a");
  album.cover = deezerBigArt(deezerText(json, "c"));
  album.releaseDate = deezerText(json, "r");
  return album;
}

std::optional<DeezerArtist> DeezerArtist::fromJson(const boost::json::value& json) {
  if (!json.is_object()) return std::nullopt;
  DeezerArtist artist;
  artist.id = deezerInt(json, "id");
  artist.name = deezerText(json, "name");
  if (artist.id <= 0 || artist.name.isEmpty()) return std::nullopt;
  artist.picture = deezerArt(json, "picture");
  artist.fans = deezerInt(json, "nb_fan");
  return artist;
}

boost::json::object DeezerArtist::toJson() const {
  boost::json::object json;
  json["i"] = id;
  json["n"] = text(name);
  json["p"] = text(picture);
  json["f"] = fans;
  return json;
}

std::optional<DeezerArtist> DeezerArtist::fromCache(const boost::json::value& json) {
  DeezerArtist artist;
  if (!cacheHead(json, "n", artist.id, artist.name)) return std::nullopt;
  artist.picture = deezerBigArt(deezerText(json, "p"));
  artist.fans = deezerInt(json, "f");
  return artist;
}

}  // namespace pylo
