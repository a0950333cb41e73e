#include "domain/playlists/playlist.h"

#include <boost/json.hpp>

#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

namespace {

// A member that must be a text, null or absent; false for any other shape.
bool readOptionalText(const json::object& object, std::string_view key, std::optional<QString>& out) {
  const json::value* value = object.if_contains(key);
  if (!value || value->is_null()) return true;
  if (!value->is_string()) return false;
  out = jsonText(value->get_string());
  return true;
}

}  // namespace

json::object Playlist::toJson() const {
  json::object object;
  object["id"] = id;
  object["name"] = jsonString(name);
  json::array entries;
  entries.reserve(std::size_t(ids.size()));
  for (const QString& entry : ids) entries.emplace_back(jsonString(entry));
  object["ids"] = std::move(entries);
  if (!desc.isEmpty()) object["desc"] = jsonString(desc);
  if (cover) object["cover"] = jsonString(*cover);
  if (folder) object["folder"] = jsonString(*folder);
  return object;
}

std::optional<Playlist> Playlist::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  Playlist playlist;
  const json::value* id = object->if_contains("id");
  const std::optional<qint64> number = id ? jsonTruncatedInt(*id) : std::nullopt;
  if (!number) return std::nullopt;
  playlist.id = *number;
  const json::value* name = object->if_contains("name");
  if (!name || !name->is_string()) return std::nullopt;
  playlist.name = jsonText(name->get_string());
  const json::value* ids = object->if_contains("ids");
  if (!ids || !ids->is_array()) return std::nullopt;
  for (const json::value& entry : ids->get_array()) {
    if (!entry.is_string()) return std::nullopt;
    playlist.ids.append(jsonText(entry.get_string()));
  }
  std::optional<QString> desc;
  if (!readOptionalText(*object, "desc", desc) || !readOptionalText(*object, "cover", playlist.cover) ||
      !readOptionalText(*object, "folder", playlist.folder)) {
    return std::nullopt;
  }
  playlist.desc = desc.value_or(QString());
  return playlist;
}

}  // namespace pylo
