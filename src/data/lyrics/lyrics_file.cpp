#include "data/lyrics/lyrics_file.h"

#include <boost/json.hpp>
#include <algorithm>
#include <cmath>

#include "core/expected.h"
#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

constexpr qint64 kMostOffset = 10000;

// A line element: none when it is skipped; a type error when its "t" is not a number.
Expected<std::optional<LyricLine>, StoredValueError> lineOf(const json::value& element) {
  if (!element.is_object()) return std::optional<LyricLine>();
  const json::object& object = element.get_object();
  const std::optional<QString> text = jsonTextMember(object, "x");
  if (!text) return std::optional<LyricLine>();
  LyricLine line{*text, std::nullopt};
  if (const json::value* stamp = object.if_contains("t")) {
    const std::optional<qint64> ms = jsonTruncatedInt(*stamp);
    if (!ms) return Unexpected{StoredValueError::type(u"line start is not a number"_s)};
    line.startMs = *ms;
  }
  return std::optional<LyricLine>(std::move(line));
}

Expected<LyricLines, StoredValueError> linesOf(const json::array& elements) {
  LyricLines lines;
  for (const json::value& element : elements) {
    auto line = lineOf(element);
    if (!line) return Unexpected{line.error()};
    if (*line) lines.append(std::move(**line));
  }
  return lines;
}

QString versionText(const json::value* version) {
  if (!version) return u"none"_s;
  return QString::fromStdString(json::serialize(*version));
}

}  // namespace

qint64 clampLyricsOffset(qint64 ms) {
  // Held first, so that rounding to tens cannot overflow at the integer limits.
  const qint64 held = std::clamp<qint64>(ms, -kMostOffset, kMostOffset);
  return qint64(std::llround(double(held) / 10.0)) * 10;
}

LyricsFileRead readLyricsFile(const QString& text) {
  std::variant<json::value, StoredValueError> parsed = parseStoredJson(text);
  if (auto* error = std::get_if<StoredValueError>(&parsed)) return *error;
  const json::value& root = std::get<json::value>(parsed);
  if (!root.is_object()) return StoredValueError::type(u"lyrics file is not a map"_s);
  const json::object& top = root.get_object();
  const json::value* version = top.if_contains("v");
  const bool known = version && version->is_number() && (version->to_number<double>() == 1 || version->to_number<double>() == 2);
  if (!known) return UnknownLyricsVersion{versionText(version)};
  LyricsFileContent content;
  const json::value* tracks = top.if_contains("tracks");
  if (!tracks || tracks->is_null()) return content;
  if (!tracks->is_object()) return StoredValueError::type(u"tracks is not a map"_s);
  for (const auto& member : tracks->get_object()) {
    const QString id = fromJsonString(member.key());
    StoredLyrics song;
    Expected<LyricLines, StoredValueError> lines = LyricLines();
    if (member.value().is_array()) {
      lines = linesOf(member.value().get_array());
    } else if (member.value().is_object()) {
      const json::object& entry = member.value().get_object();
      if (const json::value* l = entry.if_contains("l"); l && l->is_array()) lines = linesOf(l->get_array());
      if (const std::optional<QString> origin = jsonTextMember(entry, "o")) song.origin = lyricsOriginFromName(*origin);
      if (const json::value* d = entry.if_contains("d"); d && d->is_number()) {
        song.offsetMs = clampLyricsOffset(jsonTruncatedInt(*d).value_or(0));
      }
    }
    if (!lines) return lines.error();
    if (lines->isEmpty()) continue;
    song.lines = std::make_shared<const LyricLines>(std::move(*lines));
    if (!content.songs.contains(id)) content.order.append(id);
    content.songs.insert(id, std::move(song));
  }
  return content;
}

QString lyricsFileText(const LyricsFileContent& content) {
  json::object tracks;
  for (const QString& id : content.order) {
    const auto it = content.songs.constFind(id);
    if (it == content.songs.cend()) continue;
    json::array lines;
    for (const LyricLine& line : *it->lines) {
      json::object element;
      element["x"] = toJsonString(line.text);
      if (line.startMs) element["t"] = *line.startMs;
      lines.push_back(std::move(element));
    }
    json::object entry;
    entry["l"] = std::move(lines);
    entry["o"] = toJsonString(lyricsOriginName(it->origin));
    if (it->offsetMs != 0) entry["d"] = it->offsetMs;
    tracks[toJsonString(id)] = std::move(entry);
  }
  json::object document;
  document["v"] = 2;
  document["tracks"] = std::move(tracks);
  return QString::fromStdString(writeJson(document));
}

}  // namespace pylo
