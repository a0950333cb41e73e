#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "data/podcasts/podcast.h"

namespace pylo {

struct ParsedFeed {
  Podcast show;
  QList<Episode> episodes;  // in document order
  bool cut = false;         // the document held more elements than are read
};

// An RSS channel or an Atom feed as a show and its episodes; none for any other document.
// Every episode's feed is `feedUrl`. Untitled episodes take the current words' title.
std::optional<ParsedFeed> parseFeed(const QString& text, const QString& feedUrl);

// Plain text from HTML or plain text: breaks and paragraph ends as line feeds, list bullets,
// tags dropped, references decoded, blanks folded.
QString htmlToText(const QString& text);
// Seconds, "m:s" or "h:m:s" as milliseconds; 0 when not a usable duration.
qint64 parseItunesDuration(const QString& text);
// An RFC 822 date (a zone name or offset) or an ISO 8601 date-time, in local time.
std::optional<QDateTime> parsePubDate(const QString& text);

}  // namespace pylo
