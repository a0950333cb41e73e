#pragma once

#include <QList>
#include <QString>
#include <optional>

#include <boost/json/value.hpp>

namespace pylo {

struct Track;

// One play that the scrobbling services are to receive: when it began, in whole seconds since
// the epoch.
struct Listen {
  QString artist;
  QString title;
  QString album;  // may be empty
  qint64 unix = 0;

  // Artist and title are not blank.
  bool valid() const;
  // {"a", "t", "l", "u"}, in that order.
  boost::json::object toJson() const;
  // An object with texts "a" and "t" and a number "u"; anything else gives none.
  static std::optional<Listen> fromJson(const boost::json::value& value);
  bool operator==(const Listen&) const = default;
};

// Whether a play of `track` for `heardMs` is a listen: at least half of a song of 30 s or more,
// or 4 minutes of it. Previews, radio, podcasts and songs without a known artist never are.
bool scrobbleCounts(const Track& track, qint64 heardMs);

// The listen of a counted play that ended at `endedAtMs`.
Listen listenOf(const Track& track, qint64 heardMs, qint64 endedAtMs);

// The queue's stored form, and its reading: elements that are no listen are skipped; a text
// that is not a JSON array gives none.
QString queueToText(const QList<Listen>& queue);
std::optional<QList<Listen>> queueFromText(const QString& text);

}  // namespace pylo
