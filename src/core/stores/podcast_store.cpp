#include "core/stores/podcast_store.h"

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kSubs = u"podcastSubs"_s;
const QString kEpisodes = u"podcastEpisodes"_s;
const QString kFeedMeta = u"podcastFeedMeta"_s;

bool boolMember(const json::object& object, const char* key) {
  const json::value* member = object.if_contains(key);
  return member && member->is_bool() && member->get_bool();
}

qint64 intMember(const json::object& object, const char* key) {
  const json::value* member = object.if_contains(key);
  return member ? jsonTruncatedInt(*member).value_or(0) : 0;
}

// A map of entries read with `fromJson`; an unreadable value is quarantined, and the user
// is told unless the map is only a cache.
template <typename T>
QMap<QString, T> readMap(Preferences& prefs, const QString& key, T (*fromJson)(const json::value&), bool cache) {
  QMap<QString, T> map;
  const std::optional<QString> stored = prefs.getString(key);
  if (!stored) return map;
  auto decoded = parseStoredJson(*stored);
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs, key, *stored, *error, !cache);
    return map;
  }
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) {
    quarantineCorruptPref(prefs, key, *stored, StoredValueError::format(u"not a map"_s), !cache);
    return map;
  }
  for (const auto& entry : *object) {
    map.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), fromJson(entry.value()));
  }
  return map;
}

template <typename T, typename Keep>
QString mapJson(const QMap<QString, T>& map, Keep keep) {
  json::object object;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    if (keep(*it)) object[jsonString(it.key())] = it->toJson();
  }
  return storedJsonText(object);
}

}  // namespace

json::object EpisodeState::toJson() const {
  json::object object;
  if (played) object["p"] = true;
  if (!file.isEmpty()) object["f"] = jsonString(file);
  if (at != 0) object["at"] = at;
  if (autoDownloaded) object["a"] = true;
  return object;
}

EpisodeState EpisodeState::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return {};
  return {boolMember(*object, "p"), jsonTextMember(*object, "f").value_or(QString()), intMember(*object, "at"),
          boolMember(*object, "a")};
}

json::object FeedMeta::toJson() const {
  json::object object;
  if (!etag.isEmpty()) object["e"] = jsonString(etag);
  if (!lastModified.isEmpty()) object["m"] = jsonString(lastModified);
  object["at"] = at;
  return object;
}

FeedMeta FeedMeta::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return {};
  return {jsonTextMember(*object, "e").value_or(QString()), jsonTextMember(*object, "m").value_or(QString()),
          intMember(*object, "at")};
}

PodcastStore::PodcastStore(Preferences& preferences) : prefs_(&preferences) {}

std::vector<json::value> PodcastStore::loadSubItems() const {
  const std::optional<QString> stored = prefs_->getString(kSubs);
  if (!stored) return {};
  auto decoded = parseStoredJson(*stored);
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(*prefs_, kSubs, *stored, *error);
    return {};
  }
  json::array* items = std::get<json::value>(decoded).if_array();
  if (!items) {
    quarantineCorruptPref(*prefs_, kSubs, *stored, StoredValueError::format(u"not a list"_s));
    return {};
  }
  return {std::make_move_iterator(items->begin()), std::make_move_iterator(items->end())};
}

QCoro::Task<> PodcastStore::saveSubItems(const json::array& items) { return prefs_->setString(kSubs, storedJsonText(items)); }

QMap<QString, EpisodeState> PodcastStore::loadStates() const {
  return readMap(*prefs_, kEpisodes, &EpisodeState::fromJson, false);
}

QCoro::Task<> PodcastStore::saveStates(const QMap<QString, EpisodeState>& states) {
  return prefs_->setString(kEpisodes, mapJson(states, [](const EpisodeState& s) { return s.played || !s.file.isEmpty(); }));
}

QMap<QString, FeedMeta> PodcastStore::loadMeta() const { return readMap(*prefs_, kFeedMeta, &FeedMeta::fromJson, true); }

QCoro::Task<> PodcastStore::saveMeta(const QMap<QString, FeedMeta>& meta) {
  return prefs_->setString(kFeedMeta, mapJson(meta, [](const FeedMeta&) { return true; }));
}

}  // namespace pylo
