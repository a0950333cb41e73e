#include "data/library/library_cache.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "core/storage/file_ops.h"
#include "core/stores/stored_json.h"
#include "domain/library/shared_texts.h"
#include "domain/library/tag_text.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

void mendText(QString& value, bool credits) {
  if (looksByteSwapped(value) || value.contains(QChar(0xFEFF))) {
    QString repaired = repairTagText(value);
    repaired.remove(QChar(0xFEFF));
    repaired = repaired.trimmed();
    if (!repaired.isEmpty() && repaired != value) value = repaired;
  }
  if (value.contains(u',')) {
    QString collapsed = collapseRepeated(value);
    if (credits) collapsed = collapseRepeatedCredits(collapsed);
    if (collapsed != value) value = collapsed;
  }
}

bool endsWithAny(const QString& lowerRef, std::initializer_list<const char16_t*> endings) {
  for (const char16_t* ending : endings) {
    if (lowerRef.endsWith(QStringView(ending))) return true;
  }
  return false;
}

bool isStale(const Track& t, qint64 version) {
  if (version >= 5) return false;
  const QString ref = t.ref.toLower();
  if (version == 3 && (!t.albumArtist.isEmpty() || endsWithAny(ref, {u".wav", u".aif", u".aiff"}))) return true;
  return t.artPath.has_value() || !t.tagged ||
         endsWithAny(ref, {u".flac", u".ogg", u".oga", u".opus", u".m4a", u".mp4", u".m4b", u".wav"});
}

}  // namespace

void mendCachedRow(Track& track) {
  mendText(track.title, false);
  mendText(track.artist, true);
  mendText(track.album, false);
  mendText(track.albumArtist, true);
  if (track.year && *track.year <= 0) track.year.reset();
}

CacheRead decodeLibraryCache(const QByteArray& text) {
  CacheRead out;
  json::error_code error;
  json::monotonic_resource arena;
  const json::value root = json::parse(json::string_view(text.constData(), size_t(text.size())), error, &arena);
  if (error || !root.is_object()) {
    const QString shape = error ? u"FormatException: "_s + QString::fromStdString(error.message()) : u"not an object"_s;
    out.log.append(u"Pylo: library cache unreadable, rescanning ("_s + shape + u')');
    return out;
  }
  const json::object& object = root.get_object();
  qint64 version = 0;
  if (const json::value* v = object.if_contains("v")) version = jsonTruncatedInt(*v).value_or(0);
  if (version < 3) return out;

  TrackList tracks;
  SharedTexts shared;
  if (const json::value* rows = object.if_contains("tracks"); rows && rows->is_array()) {
    tracks.reserve(qsizetype(rows->get_array().size()));
    for (const json::value& row : rows->get_array()) {
      if (!row.is_object()) {
        out.log.append(u"Pylo: skipped an unreadable cached track (type error: not an object)"_s);
        continue;
      }
      Expected<Track, StoredValueError> track = Track::fromJson(row.get_object(), shared);
      if (!track) {
        out.log.append(u"Pylo: skipped an unreadable cached track ("_s + track.error().shape() + u')');
        continue;
      }
      mendCachedRow(*track);
      if (isStale(*track, version)) out.staleRefs.insert(track->ref);
      tracks.append(makeTrack(std::move(*track)));
    }
  }
  if (const json::value* marked = object.if_contains("marked"); marked && marked->is_object()) {
    for (const auto& entry : marked->get_object()) {
      if (!entry.value().is_string()) continue;
      out.marked.insert(fromJsonString(entry.key()), fromJsonString(entry.value().get_string()));
    }
  }
  out.tracks = std::move(tracks);
  return out;
}

CacheRead readLibraryCache(const QString& path) {
  const QString newPath = fileops::newSiblingOf(path);
  const bool fromNew = !QFile::exists(path) && QFile::exists(newPath);
  if (!fromNew && !QFile::exists(path)) return {};
  const auto bytes = fileops::readFile(fromNew ? newPath : path);
  if (!bytes || !bytes->has_value()) {
    CacheRead failed;
    failed.log.append(u"Pylo: library cache unreadable, rescanning (FileSystemException)"_s);
    return failed;
  }
  CacheRead read = decodeLibraryCache(**bytes);
  if (fromNew && read.tracks) QFile::rename(newPath, path);
  // A damaged cache is kept aside before the rescan writes a new one.
  if (!read.log.isEmpty() && !read.tracks) fileops::quarantineFile(fromNew ? newPath : path, path + u".corrupt"_s);
  return read;
}

QList<QByteArray> libraryCachePieces(const TrackList& tracks, const QMap<QString, QString>& marked) {
  // The rows are printed a slice at a time on every core: a whole JSON tree of the library
  // would hold every song several times over, and take seconds to print.
  constexpr qsizetype slice = 2000;
  const QByteArray head = "{\"v\":" + QByteArray::number(libraryCacheVersion) + ",\"tracks\":[";
  QList<qsizetype> starts;
  for (qsizetype from = 0; from < tracks.size(); from += slice) starts.append(from);
  QList<QByteArray> pieces = QtConcurrent::blockingMapped(starts, [&tracks, &head](qsizetype from) {
    QByteArray out = from == 0 ? head : QByteArray(",");
    const qsizetype to = std::min(tracks.size(), from + slice);
    for (qsizetype i = from; i < to; ++i) {
      if (i > from) out += ',';
      const std::string row = writeJson(tracks[i]->toJson());
      out.append(row.data(), qsizetype(row.size()));
    }
    return out;
  });
  if (pieces.isEmpty()) pieces.append(head);
  QByteArray tail = "]";
  if (!marked.isEmpty()) {
    json::object map;
    for (auto it = marked.cbegin(); it != marked.cend(); ++it) map[toJsonString(it.key())] = toJsonString(it.value());
    tail += ",\"marked\":" + writeJsonBytes(map);
  }
  tail += '}';
  pieces.append(tail);
  return pieces;
}

QByteArray encodeLibraryCache(const TrackList& tracks, const QMap<QString, QString>& marked) {
  const QList<QByteArray> pieces = libraryCachePieces(tracks, marked);
  qsizetype size = 0;
  for (const QByteArray& piece : pieces) size += piece.size();
  QByteArray out;
  out.reserve(size);
  for (const QByteArray& piece : pieces) out += piece;
  return out;
}

}  // namespace pylo
