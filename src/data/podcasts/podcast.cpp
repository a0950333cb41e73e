#include "data/podcasts/podcast.h"

#include <boost/json.hpp>

#include "core/stores/stored_json.h"
#include "core/text/app_words.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace detail {

QString recordText(const json::object& object, std::string_view key) {
  const json::value* member = object.if_contains(key);
  if (!member) return {};
  if (member->is_string()) return jsonText(member->get_string());
  if (member->is_int64()) return QString::number(member->get_int64());
  if (member->is_uint64()) return QString::number(member->get_uint64());
  if (member->is_double()) return QString::number(member->get_double(), 'g', 17);
  return {};
}

bool recordFlag(const json::object& object, std::string_view key) {
  const json::value* member = object.if_contains(key);
  return member && member->is_bool() && member->get_bool();
}

std::optional<qint64> recordInt(const json::object& object, std::string_view key, RecordReadError* error) {
  const json::value* member = object.if_contains(key);
  if (!member || member->is_null()) return std::nullopt;
  if (std::optional<qint64> number = jsonTruncatedInt(*member)) return number;
  if (error && error->what.isEmpty()) error->what = u"not a number: "_s + QString::fromUtf8(key.data(), qsizetype(key.size()));
  return std::nullopt;
}

qint64 epochMs(const QDateTime& time) { return time.toMSecsSinceEpoch(); }

}  // namespace detail

using detail::recordFlag;
using detail::recordInt;
using detail::recordText;

namespace {
void putText(json::object& object, std::string_view key, const QString& text) {
  if (!text.isEmpty()) object[key] = jsonString(text);
}
}  // namespace

QString episodeReference(const QString& feed, const QString& guid) { return feed + u'#' + guid; }

Podcast Podcast::copyWith(const QString& otherArtwork) const {
  Podcast copy = *this;
  copy.artwork = otherArtwork;
  return copy;
}

QString Podcast::displayAuthor() const { return author.isEmpty() ? appWords()->awUnknown : author; }

json::object Podcast::toJson() const {
  json::object object;
  object["feed"] = jsonString(feed);
  object["title"] = jsonString(title);
  putText(object, "author", author);
  putText(object, "desc", description);
  putText(object, "art", artwork);
  putText(object, "link", link);
  putText(object, "cat", category);
  if (explicitContent) object["x"] = true;
  return object;
}

std::optional<Podcast> Podcast::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const json::value* feed = object->if_contains("feed");
  if (!feed || !feed->is_string() || feed->get_string().empty()) return std::nullopt;
  return Podcast{jsonText(feed->get_string()), recordText(*object, "title"), recordText(*object, "author"),
                 recordText(*object, "desc"), recordText(*object, "art"), recordText(*object, "link"),
                 recordText(*object, "cat"), recordFlag(*object, "x")};
}

json::object Episode::toJson() const {
  json::object object;
  object["g"] = jsonString(guid);
  object["t"] = jsonString(title);
  object["a"] = jsonString(audioUrl);
  putText(object, "d", description);
  putText(object, "art", artwork);
  putText(object, "l", link);
  if (durationMs > 0) object["ms"] = durationMs;
  if (sizeBytes > 0) object["sz"] = sizeBytes;
  if (published) object["p"] = detail::epochMs(*published);
  if (episodeNumber) object["e"] = *episodeNumber;
  if (season) object["s"] = *season;
  putText(object, "ch", chaptersUrl);
  putText(object, "tr", transcriptUrl);
  putText(object, "trt", transcriptType);
  return object;
}

std::optional<Episode> Episode::fromJson(const json::value& value, const QString& feed, RecordReadError* error) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const json::value* guid = object->if_contains("g");
  const json::value* audio = object->if_contains("a");
  if (!guid || !guid->is_string() || guid->get_string().empty()) return std::nullopt;
  if (!audio || !audio->is_string() || audio->get_string().empty()) return std::nullopt;
  RecordReadError local;
  RecordReadError* into = error ? error : &local;
  Episode episode;
  episode.feed = feed;
  episode.guid = jsonText(guid->get_string());
  episode.title = recordText(*object, "t");
  episode.audioUrl = jsonText(audio->get_string());
  episode.description = recordText(*object, "d");
  episode.artwork = recordText(*object, "art");
  episode.link = recordText(*object, "l");
  episode.durationMs = recordInt(*object, "ms", into).value_or(0);
  episode.sizeBytes = recordInt(*object, "sz", into).value_or(0);
  if (const json::value* published = object->if_contains("p"); published && published->is_number()) {
    episode.published = QDateTime::fromMSecsSinceEpoch(jsonTruncatedInt(*published).value_or(0));
  }
  episode.episodeNumber = recordInt(*object, "e", into);
  episode.season = recordInt(*object, "s", into);
  episode.chaptersUrl = recordText(*object, "ch");
  episode.transcriptUrl = recordText(*object, "tr");
  episode.transcriptType = recordText(*object, "trt");
  if (!into->what.isEmpty()) return std::nullopt;
  return episode;
}

}  // namespace pylo
