#include <algorithm>

#include "domain/listening/listening_stats.h"

namespace pylo::stats_sources {

QStringList known() { return {kPylo}; }

QString sourceKeyOf(const QString& trackId) {
  qsizetype cut = trackId.indexOf(u'|');
  if (cut < 1) cut = trackId.indexOf(u':');
  const QString prefix = cut >= 1 ? trackId.left(cut) : QStringLiteral("local");
  return known().contains(prefix) ? prefix : kPylo;
}

Choice choiceOf(const QStringList& stored) {
  const QStringList all = known();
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
