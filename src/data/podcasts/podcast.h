#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include <boost/json/value.hpp>

namespace pylo {

// How a stored record read: `formatError` when a numeric member held something else, which
// makes the whole stored value unreadable.
struct RecordReadError {
  QString what;
};

// A show, identified by its feed address.
struct Podcast {
  QString feed;
  QString title;
  QString author;
  QString description;
  QString artwork;
  QString link;
  QString category;
  bool explicitContent = false;

  Podcast copyWith(const QString& otherArtwork) const;
  // The author, or the word for unknown.
  QString displayAuthor() const;

  // {"feed", "title", "author", "desc", "art", "link", "cat", "x"}, empty members left out.
  boost::json::object toJson() const;
  static std::optional<Podcast> fromJson(const boost::json::value& value);
  bool operator==(const Podcast&) const = default;
};

// One episode of a show. Its reference is the feed address, "#" and the guid.
struct Episode {
  QString feed;
  QString guid;
  QString title;
  QString audioUrl;
  QString description;
  QString artwork;
  QString link;
  qint64 durationMs = 0;
  qint64 sizeBytes = 0;
  std::optional<QDateTime> published;
  std::optional<qint64> episodeNumber;
  std::optional<qint64> season;
  QString chaptersUrl;
  QString transcriptUrl;
  QString transcriptType;

  QString reference() const { return feed + u'#' + guid; }

  boost::json::object toJson() const;
  // None when not an object or without "g" and "a"; `error` set when a numeric member is not a
  // number (then none too).
  static std::optional<Episode> fromJson(const boost::json::value& value, const QString& feed,
                                         RecordReadError* error = nullptr);
  bool operator==(const Episode&) const = default;
};

QString episodeReference(const QString& feed, const QString& guid);

namespace detail {
// A text member in its text form: a number as its decimal text; empty when absent or other.
QString recordText(const boost::json::object& object, std::string_view key);
bool recordFlag(const boost::json::object& object, std::string_view key);
// Absent or null gives none; a number truncated; anything else a format error.
std::optional<qint64> recordInt(const boost::json::object& object, std::string_view key, RecordReadError* error);
qint64 epochMs(const QDateTime& time);
}  // namespace detail

}  // namespace pylo
