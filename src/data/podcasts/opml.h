#pragma once

#include <QList>
#include <QString>

#include "data/podcasts/podcast.h"

namespace pylo {

struct OpmlEntry {
  QString url;
  bool operator==(const OpmlEntry&) const = default;
};

// Every outline's xmlUrl at any depth, in document order, each address once.
QList<OpmlEntry> parseOpml(const QString& text);
// An OPML 1.0 document of the shows, titled with the current words.
QString buildOpml(const QList<Podcast>& shows);

}  // namespace pylo
