#include "data/catalogue/deezer_track.h"

#include <cmath>
#include <string>

#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"

namespace pylo {

namespace {
const boost::json::value* member(const boost::json::value& object, const char* key) {
  return object.is_object() ? object.as_object().if_contains(key) : nullptr;
}
}  // namespace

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

}  // namespace pylo
