#include "domain/listening/play_order.h"

#include <algorithm>
#include <utility>

namespace pylo {
namespace {

// Most plays first; equal plays keep the tables' order.
QStringList byPlaysDescending(QList<std::pair<QString, qint64>> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  QStringList ids;
  ids.reserve(entries.size());
  for (const auto& entry : entries) ids.append(entry.first);
  return ids;
}

}  // namespace

QStringList idsByPlays(const OrderedMap<qint64>& counts) {
  QList<std::pair<QString, qint64>> entries;
  entries.reserve(counts.size());
  for (const QString& id : counts.keys()) entries.append({id, counts.at(id)});
  return byPlaysDescending(std::move(entries));
}

QStringList idsForDayPart(const OrderedMap<OrderedMap<qint64>>& plays, DayPart part) {
  const QString name = dayPartName(part);
  QList<std::pair<QString, qint64>> entries;
  for (const QString& id : plays.keys()) {
    const qint64* count = plays.at(id).find(name);
    if (count && *count >= 1) entries.append({id, *count});
  }
  return byPlaysDescending(std::move(entries));
}

}  // namespace pylo
