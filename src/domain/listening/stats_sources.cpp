#include <algorithm>

#include "domain/listening/listening_stats.h"

namespace pylo::stats_sources {

namespace {

const QStringList& knownSources() {
  static const QStringList all{kPylo};
  return all;
}

}  // namespace

QStringList known() { return knownSources(); }

// Ids without a prefix are local songs, which count as "pylo" as every unknown prefix does.
QString sourceKeyOf(const QString& trackId) {
  qsizetype cut = trackId.indexOf(u'|');
  if (cut < 1) cut = trackId.indexOf(u':');
  if (cut < 1) return kPylo;
  const QStringView prefix = QStringView(trackId).left(cut);
  for (const QString& source : knownSources()) {
    if (prefix == source) return source;
  }
  return kPylo;
}

Choice choiceOf(const QStringList& stored) {
  const QStringList& all = knownSources();
  QStringList chosen;
  for (const QString& name : stored) {
    if (all.contains(name) && !chosen.contains(name)) chosen.append(name);
  }
  if (chosen.isEmpty()) chosen = all;
  return {chosen, chosen.size() < all.size()};
}

QString queryText(const QStringList& chosen) {
  QStringList sorted = chosen;
  std::sort(sorted.begin(), sorted.end());
  return sorted.join(u',');
}

}  // namespace pylo::stats_sources
