#include "domain/library/song_mark.h"

#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

namespace {

// A present "s" that is not a number reads as no rating: a damaged entry keeps its other marks.
std::optional<int> starsMember(const json::object& object) {
  const json::value* member = object.if_contains("s");
  if (!member) return std::nullopt;
  const std::optional<qint64> stars = jsonTruncatedInt(*member);
  if (!stars) return std::nullopt;
  return clampStars(*stars);
}

bool isTrue(const json::object& object, const char* key) {
  const json::value* member = object.if_contains(key);
  return member && member->is_bool() && member->get_bool();
}

}  // namespace

json::object SongMark::toJson() const {
  json::object object;
  if (stars) object["s"] = *stars;
  if (!note.isEmpty()) object["n"] = jsonString(note);
  if (neverPlay) object["x"] = true;
  return object;
}

SongMark SongMark::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return {};
  return {starsMember(*object), jsonTextMember(*object, "n").value_or(QString()), isTrue(*object, "x")};
}

json::object ArtistMark::toJson() const {
  json::object object;
  if (liked) object["l"] = true;
  if (stars) object["s"] = *stars;
  return object;
}

ArtistMark ArtistMark::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return {};
  return {isTrue(*object, "l"), starsMember(*object)};
}

}  // namespace pylo
