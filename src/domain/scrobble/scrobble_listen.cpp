#include "domain/scrobble/scrobble_listen.h"

#include <cmath>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/text/app_words.h"
#include "core/text/word_joiners.h"
#include "domain/library/track.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kShortestCounted = 30000;
constexpr qint64 kAlwaysCounted = 240000;

// Sources whose plays are not the listener's own music: catalogue previews, stations, episodes.
bool sourceScrobbles(const QString& sourceId) {
  return sourceId != u"deezer"_s && sourceId != u"radio"_s && sourceId != u"podcast"_s;
}

// Tags sometimes spell the missing artist out instead of leaving it empty.
bool artistKnown(const QString& artist) {
  const QString trimmed = artist.trimmed();
  if (trimmed.isEmpty()) return false;
  const QString unknown = withoutWordJoiners(appWords()->awUnknownArtist).trimmed();
  return trimmed.compare(unknown, Qt::CaseInsensitive) != 0 &&
         trimmed.compare(u"Unknown artist"_s, Qt::CaseInsensitive) != 0;
}

}  // namespace

bool Listen::valid() const { return !artist.trimmed().isEmpty() && !title.trimmed().isEmpty(); }

boost::json::object Listen::toJson() const {
  boost::json::object object;
  object["a"] = toJsonString(artist);
  object["t"] = toJsonString(title);
  object["l"] = toJsonString(album);
  object["u"] = unix;
  return object;
}

std::optional<Listen> Listen::fromJson(const boost::json::value& value) {
  const auto* object = value.if_object();
  if (!object) return std::nullopt;
  const auto* artist = object->if_contains("a");
  const auto* title = object->if_contains("t");
  const auto* at = object->if_contains("u");
  if (!artist || !artist->is_string() || !title || !title->is_string() || !at || !at->is_number()) return std::nullopt;
  Listen listen;
  listen.artist = fromJsonString(artist->get_string());
  listen.title = fromJsonString(title->get_string());
  if (const auto* album = object->if_contains("l"); album && album->is_string()) {
    listen.album = fromJsonString(album->get_string());
  }
  listen.unix = at->is_double() ? qint64(std::trunc(at->get_double())) : at->to_number<qint64>();
  return listen;
}

bool scrobbleCounts(const Track& track, qint64 heardMs) {
  if (!sourceScrobbles(track.sourceId) || !artistKnown(track.artist)) return false;
  const qint64 duration = track.durationMs;
  if (duration > 0 && duration < kShortestCounted) return false;
  return heardMs >= kAlwaysCounted || (duration > 0 && 2 * heardMs >= duration);
}

Listen listenOf(const Track& track, qint64 heardMs, qint64 endedAtMs) {
  const qint64 beganMs = endedAtMs - heardMs;
  // Whole seconds, rounded towards minus infinity.
  const qint64 seconds = beganMs >= 0 ? beganMs / 1000 : -((-beganMs + 999) / 1000);
  return Listen{track.displayArtist(), track.title, track.album, seconds};
}

QString queueToText(const QList<Listen>& queue) {
  boost::json::array array;
  for (const Listen& listen : queue) array.push_back(listen.toJson());
  return QString::fromStdString(writeJson(array));
}

std::optional<QList<Listen>> queueFromText(const QString& text) {
  boost::system::error_code error;
  const QByteArray bytes = text.toUtf8();
  const boost::json::value json = boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), error);
  if (error || !json.is_array()) return std::nullopt;
  QList<Listen> queue;
  for (const boost::json::value& element : json.as_array()) {
    if (auto listen = Listen::fromJson(element)) queue << *listen;
  }
  return queue;
}

}  // namespace pylo
