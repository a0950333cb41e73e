#include "ui/library/keyed_rows.h"

#include <QHash>

namespace pylo {
namespace {

// Position of every key; none when a key repeats.
std::optional<QHash<QString, int>> positionsOf(const QStringList& keys) {
  QHash<QString, int> at;
  at.reserve(keys.size());
  for (int i = 0; i < keys.size(); ++i) {
    if (at.contains(keys.at(i))) return std::nullopt;
    at.insert(keys.at(i), i);
  }
  return at;
}

}  // namespace

std::optional<QList<RowEdit>> keyedRowEdits(const QStringList& before, const QStringList& after) {
  const auto beforeAt = positionsOf(before);
  const auto afterAt = positionsOf(after);
  if (!beforeAt || !afterAt) return std::nullopt;
  // The rows both lists hold must come in the same order.
  int lastKept = -1;
  for (const QString& key : after) {
    const auto it = beforeAt->constFind(key);
    if (it == beforeAt->cend()) continue;
    if (*it < lastKept) return std::nullopt;
    lastKept = *it;
  }
  QList<RowEdit> edits;
  for (int i = int(before.size()) - 1; i >= 0;) {
    if (afterAt->contains(before.at(i))) {
      --i;
      continue;
    }
    const int last = i;
    while (i >= 0 && !afterAt->contains(before.at(i))) --i;
    edits.append({RowEdit::Kind::remove, i + 1, last});
  }
  for (int i = 0; i < after.size();) {
    if (beforeAt->contains(after.at(i))) {
      ++i;
      continue;
    }
    const int first = i;
    while (i < after.size() && !beforeAt->contains(after.at(i))) ++i;
    edits.append({RowEdit::Kind::insert, first, i - 1});
  }
  return edits;
}

}  // namespace pylo
