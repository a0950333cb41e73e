#include "domain/playlists/left_behind.h"

#include <algorithm>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

namespace {

std::optional<json::value> parsed(const std::optional<QString>& text) {
  if (!text || text->isEmpty()) return std::nullopt;
  boost::system::error_code error;
  json::value value = json::parse(text->toStdString(), error);
  if (error) return std::nullopt;
  return value;
}

QString textOf(const json::object& object, json::string_view key) {
  const json::value* value = object.if_contains(key);
  return value && value->is_string() ? fromJsonString(value->get_string()) : QString();
}

std::optional<qint64> integerOf(const json::object& object, json::string_view key) {
  const json::value* value = object.if_contains(key);
  if (!value) return std::nullopt;
  return jsonTruncatedInt(*value);
}

std::optional<LeftBehindEntry> entryOf(const json::value& value) {
  if (!value.is_object()) return std::nullopt;
  const json::object& object = value.get_object();
  const std::optional<qint64> playlist = integerOf(object, "p");
  const std::optional<qint64> index = integerOf(object, "at");
  const json::value* song = object.if_contains("s");
  if (!playlist || !index || *index < 0 || !song || !song->is_object()) return std::nullopt;
  const json::object& ref = song->get_object();
  const json::value* held = object.if_contains("h");
  return LeftBehindEntry{*playlist, int(*index),
                         SongRef{textOf(ref, "i"), textOf(ref, "t"), textOf(ref, "a"), integerOf(ref, "d").value_or(0)},
                         held && held->is_bool() && held->get_bool()};
}

}  // namespace

LeftBehindList leftBehindFromJson(const std::optional<QString>& text) {
  LeftBehindList entries;
  const std::optional<json::value> value = parsed(text);
  if (!value || !value->is_array()) return entries;
  for (const json::value& item : value->get_array())
    if (std::optional<LeftBehindEntry> entry = entryOf(item)) entries.append(std::move(*entry));
  return entries;
}

QString leftBehindJson(const LeftBehindList& entries) {
  json::array list;
  for (const LeftBehindEntry& entry : entries) {
    json::object song;
    song["i"] = toJsonString(entry.song.id);
    song["t"] = toJsonString(entry.song.title);
    song["a"] = toJsonString(entry.song.artist);
    song["d"] = entry.song.durationMs;
    json::object object;
    object["p"] = entry.playlist;
    object["at"] = entry.index;
    object["s"] = std::move(song);
    object["h"] = entry.held;
    list.push_back(std::move(object));
  }
  return QString::fromStdString(writeJson(list));
}

StandIns standInsFromJson(const std::optional<QString>& text) {
  StandIns standIns;
  const std::optional<json::value> value = parsed(text);
  if (!value || !value->is_object()) return standIns;
  for (const auto& member : value->get_object())
    if (member.value().is_string()) standIns.insert(fromJsonString(member.key()), fromJsonString(member.value().get_string()));
  return standIns;
}

QString standInsJson(const StandIns& standIns) {
  json::object object;
  for (auto it = standIns.cbegin(); it != standIns.cend(); ++it) object[toJsonString(it.key())] = toJsonString(it.value());
  return QString::fromStdString(writeJson(object));
}

QList<SongRef> distinctSongs(const LeftBehindList& entries) {
  QList<SongRef> songs;
  QSet<QString> seen;
  for (const LeftBehindEntry& entry : entries) {
    if (seen.contains(entry.song.id)) continue;
    seen.insert(entry.song.id);
    songs.append(entry.song);
  }
  return songs;
}

Placed placeLeftBehind(const LeftBehindList& entries, const SongMatches& matches, const PlaylistEntries& playlists) {
  LeftBehindList ordered = entries;
  std::stable_sort(ordered.begin(), ordered.end(), [](const LeftBehindEntry& a, const LeftBehindEntry& b) {
    return a.playlist != b.playlist ? a.playlist < b.playlist : a.index < b.index;
  });
  Placed out;
  QHash<qint64, int> missedBefore;
  for (const LeftBehindEntry& entry : ordered) {
    const auto playlist = playlists.constFind(entry.playlist);
    if (playlist == playlists.constEnd()) continue;
    const auto match = matches.constFind(entry.song.id);
    if (match == matches.constEnd()) {
      out.missing.append(entry);
      ++missedBefore[entry.playlist];
      continue;
    }
    QStringList& ids = out.changed.contains(entry.playlist) ? out.changed[entry.playlist]
                                                            : (out.changed[entry.playlist] = *playlist);
    if (ids.contains(*match)) continue;
    const int at = std::clamp(entry.index - missedBefore.value(entry.playlist), 0, int(ids.size()));
    ids.insert(at, *match);
  }
  // Only playlists that really took a song count as changed.
  for (auto it = out.changed.begin(); it != out.changed.end();)
    it = *it == playlists.value(it.key()) ? out.changed.erase(it) : std::next(it);
  return out;
}

}  // namespace pylo
