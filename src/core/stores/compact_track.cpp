#include "core/stores/compact_track.h"

#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

json::object compactTrackToJson(const CompactTrack& track) {
  json::object object;
  object["i"] = jsonString(track.id);
  object["s"] = jsonString(track.sourceId);
  object["r"] = jsonString(track.sourceRef);
  object["t"] = jsonString(track.title);
  if (!track.artist.isEmpty()) object["a"] = jsonString(track.artist);
  if (!track.album.isEmpty()) object["l"] = jsonString(track.album);
  object["d"] = track.durationMs;
  if (track.artUrl && !track.artUrl->isEmpty()) object["u"] = jsonString(*track.artUrl);
  return object;
}

namespace {

// A present member of the wrong type is an error; an absent one reads as none.
bool optionalText(const json::object& object, const char* key, std::optional<QString>& out) {
  const json::value* member = object.if_contains(key);
  if (!member) return true;
  if (!member->is_string()) return false;
  out = jsonText(member->get_string());
  return true;
}

}  // namespace

CompactTrackRead compactTrackFromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return {};
  const std::optional<QString> id = jsonTextMember(*object, "i");
  const std::optional<QString> sourceId = jsonTextMember(*object, "s");
  const std::optional<QString> sourceRef = jsonTextMember(*object, "r");
  const std::optional<QString> title = jsonTextMember(*object, "t");
  if (!id || id->isEmpty() || !sourceId || !sourceRef || !title) return {};

  CompactTrack track{*id, *sourceId, *sourceRef, *title};
  std::optional<QString> artist, album;
  if (!optionalText(*object, "a", artist)) return {std::nullopt, StoredValueError::type(QStringLiteral("a"))};
  if (!optionalText(*object, "l", album)) return {std::nullopt, StoredValueError::type(QStringLiteral("l"))};
  if (!optionalText(*object, "u", track.artUrl)) return {std::nullopt, StoredValueError::type(QStringLiteral("u"))};
  track.artist = artist.value_or(QString());
  track.album = album.value_or(QString());
  if (const json::value* duration = object->if_contains("d")) {
    const std::optional<qint64> ms = jsonTruncatedInt(*duration);
    if (!ms) return {std::nullopt, StoredValueError::type(QStringLiteral("d"))};
    track.durationMs = *ms;
  }
  return {std::move(track), std::nullopt};
}

}  // namespace pylo
