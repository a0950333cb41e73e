#include "domain/library/missing_song.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"

namespace pylo {
namespace {

constexpr std::array<std::pair<ImportSource, const char16_t*>, 5> sourceNames{{
    {ImportSource::file, u"file"},
    {ImportSource::spotifyFile, u"spotifyFile"},
    {ImportSource::deezer, u"deezer"},
    {ImportSource::spotify, u"spotify"},
    {ImportSource::youtube, u"youtube"},
}};

constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 ageWithoutTimeMs = 100000 * dayMs;

QString textOr(const boost::json::object& object, std::string_view key) {
  const auto* value = object.if_contains(key);
  return value && value->is_string() ? fromJsonString(value->as_string()) : QString();
}

std::optional<qint64> numberOf(const boost::json::object& object, std::string_view key) {
  const auto* value = object.if_contains(key);
  if (!value) return std::nullopt;
  if (value->is_double() && std::isinf(value->as_double())) return std::nullopt;
  return jsonTruncatedInt(*value);
}

void putText(boost::json::object& object, std::string_view key, const QString& text) {
  if (!text.isEmpty()) object[key] = toJsonString(text);
}

qint64 ageOf(const MissingSong& song, qint64 nowMs) { return song.at ? nowMs - *song.at : ageWithoutTimeMs; }

}  // namespace

QString importSourceName(ImportSource source) {
  for (const auto& [value, name] : sourceNames)
    if (value == source) return QString::fromUtf16(name);
  return {};
}

ImportSource importSourceByName(const std::optional<QString>& name) {
  if (name)
    for (const auto& [value, text] : sourceNames)
      if (*name == QStringView(text)) return value;
  return ImportSource::file;
}

std::optional<CatalogueMatch> CatalogueMatch::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return std::nullopt;
  const auto& object = value.as_object();
  const auto id = numberOf(object, "i");
  const auto* title = object.if_contains("t");
  if (!id || !title || !title->is_string()) return std::nullopt;
  return CatalogueMatch{*id,
                        fromJsonString(title->as_string()),
                        textOr(object, "a"),
                        textOr(object, "u"),
                        textOr(object, "p"),
                        textOr(object, "isrc"),
                        numberOf(object, "d").value_or(0)};
}

boost::json::object CatalogueMatch::toJson() const {
  boost::json::object object;
  object["i"] = id;
  object["t"] = toJsonString(title);
  putText(object, "a", artist);
  putText(object, "u", previewUrl);
  putText(object, "p", pictureUrl);
  putText(object, "isrc", isrc);
  if (durationMs > 0) object["d"] = durationMs;
  return object;
}

std::optional<MissingSong> MissingSong::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return std::nullopt;
  const auto& object = value.as_object();
  const auto* title = object.if_contains("t");
  if (!title || !title->is_string()) return std::nullopt;
  MissingSong song;
  song.title = fromJsonString(title->as_string());
  song.artist = textOr(object, "a");
  song.album = textOr(object, "l");
  song.durationMs = numberOf(object, "d").value_or(0);
  song.isrc = textOr(object, "isrc");
  const auto* src = object.if_contains("src");
  song.source = importSourceByName(src && src->is_string() ? std::optional(fromJsonString(src->as_string()))
                                                           : std::nullopt);
  song.sourceId = textOr(object, "sid");
  song.url = textOr(object, "url");
  song.raw = textOr(object, "raw");
  song.at = numberOf(object, "at");
  if (const auto* dz = object.if_contains("dz")) song.deezer = CatalogueMatch::fromJson(*dz);
  if (const auto* c = object.if_contains("c"); c && c->is_array())
    for (const auto& item : c->as_array())
      if (item.is_string()) song.candidates.append(fromJsonString(item.as_string()));
  return song;
}

boost::json::object MissingSong::toJson() const {
  boost::json::object object;
  object["t"] = toJsonString(title);
  putText(object, "a", artist);
  putText(object, "l", album);
  if (durationMs > 0) object["d"] = durationMs;
  putText(object, "isrc", isrc);
  if (source != ImportSource::file) object["src"] = toJsonString(importSourceName(source));
  putText(object, "sid", sourceId);
  putText(object, "url", url);
  putText(object, "raw", raw);
  if (at) object["at"] = *at;
  if (deezer) object["dz"] = deezer->toJson();
  if (!candidates.isEmpty()) {
    boost::json::array list;
    for (const QString& id : candidates) list.push_back(toJsonString(id));
    object["c"] = std::move(list);
  }
  return object;
}

MissingSong MissingSong::copyWith(std::optional<QStringList> newCandidates,
                                  std::optional<std::optional<CatalogueMatch>> newDeezer) const {
  MissingSong copy = *this;
  if (newCandidates) copy.candidates = *newCandidates;
  if (newDeezer) copy.deezer = *newDeezer;
  return copy;
}

bool MissingSong::holdsYoutubeData() const {
  return source == ImportSource::youtube && (!sourceId.isEmpty() || !url.isEmpty() || !raw.isEmpty() || durationMs > 0);
}

MissingSong withoutYoutubeData(const MissingSong& song) {
  if (song.source != ImportSource::youtube) return song;
  MissingSong copy = song;
  copy.durationMs = 0;
  copy.sourceId.clear();
  copy.url.clear();
  copy.raw.clear();
  return copy;
}

bool isMissingId(const QString& id) { return id.startsWith(u"missing:"); }

QString newMissingId(QRandomGenerator* random) {
  QRandomGenerator* source = random ? random : QRandomGenerator::system();
  // One request for all 16 bytes: the system source costs a system call per request.
  quint32 words[4];
  source->fillRange(words);
  const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof(words));
  return QStringLiteral("missing:") + QString::fromLatin1(bytes.toHex());
}

QString missingSongsJson(const MissingSongMap& map) {
  boost::json::object object;
  for (const auto& [id, song] : map) object[toJsonString(id)] = song.toJson();
  return QString::fromStdString(writeJson(object));
}

MissingSongMap missingSongsFromJson(const std::optional<QString>& text) {
  MissingSongMap map;
  if (!text || text->isEmpty()) return map;
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(text->toStdString(), error);
  if (error || !value.is_object()) return map;
  for (const auto& member : value.as_object()) {
    const QString id = fromJsonString(member.key());
    if (!isMissingId(id)) continue;
    if (auto song = MissingSong::fromJson(member.value())) map.append({id, std::move(*song)});
  }
  return map;
}

QString missingSongsForBackup(const QString& text) {
  MissingSongMap map = missingSongsFromJson(text);
  if (map.isEmpty()) return text;
  for (auto& entry : map) entry.second = withoutYoutubeData(entry.second);
  return missingSongsJson(map);
}

QStringList youtubeDueForRefresh(const MissingSongMap& map, qint64 nowMs) {
  constexpr qint64 refreshAfterMs = 25 * dayMs;
  QList<std::pair<qint64, QString>> due;
  for (const auto& [id, song] : map) {
    const qint64 age = ageOf(song, nowMs);
    if (song.holdsYoutubeData() && !song.sourceId.isEmpty() && age > refreshAfterMs) due.append({age, id});
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList ids;
  for (const auto& entry : due) ids.append(entry.second);
  return ids;
}

MissingSongMap expireYoutubeData(const MissingSongMap& map, qint64 nowMs) {
  constexpr qint64 expireAfterMs = 30 * dayMs;
  MissingSongMap expired;
  for (const auto& [id, song] : map)
    if (song.holdsYoutubeData() && ageOf(song, nowMs) > expireAfterMs) expired.append({id, withoutYoutubeData(song)});
  return expired;
}

}  // namespace pylo
