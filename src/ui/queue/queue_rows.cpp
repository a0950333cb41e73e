#include "ui/queue/queue_rows.h"

#include <algorithm>

namespace pylo {

namespace {

bool sameRun(const QList<QueueEntryPtr>& a, int from, const QList<QueueEntryPtr>& b, int at, int length) {
  for (int k = 0; k < length; ++k) {
    if (a.at(from + k) != b.at(at + k)) return false;
  }
  return true;
}

}  // namespace

QueueRowChange diffQueueRows(const QList<QueueEntryPtr>& before, const QList<QueueEntryPtr>& after) {
  using Kind = QueueRowChange::Kind;
  const int n = int(before.size());
  const int m = int(after.size());
  const int shorter = std::min(n, m);
  int head = 0;
  while (head < shorter && before.at(head) == after.at(head)) ++head;
  if (head == n && head == m) return {};
  int tail = 0;
  while (tail < shorter - head && before.at(n - 1 - tail) == after.at(m - 1 - tail)) ++tail;
  const int oldEnd = n - tail;  // one past the old middle
  const int newEnd = m - tail;
  if (head == oldEnd) return {Kind::inserted, head, newEnd - 1, -1};
  if (head == newEnd) return {Kind::removed, head, oldEnd - 1, -1};
  const int middle = oldEnd - head;
  if (n == m && middle >= 2) {
    // Carried down: the first row of the middle lands at its end.
    if (after.at(newEnd - 1) == before.at(head) && sameRun(before, head + 1, after, head, middle - 1))
      return {Kind::moved, head, head, oldEnd - 1};
    // Carried up: the last row of the middle lands at its start.
    if (after.at(head) == before.at(oldEnd - 1) && sameRun(before, head, after, head + 1, middle - 1))
      return {Kind::moved, oldEnd - 1, oldEnd - 1, head};
  }
  return {Kind::replaced, head, oldEnd - 1, newEnd - 1};
}

QString queueRowKey(int index, const QString& trackId) { return u'q' + QString::number(index) + trackId; }

std::optional<int> queueRowOf(const TrackList& tracks, int index, const QString& trackId) {
  const int n = int(tracks.size());
  if (index >= 0 && index < n && tracks.at(index)->id == trackId) return index;
  std::optional<int> best;
  for (int i = 0; i < n; ++i) {
    if (tracks.at(i)->id != trackId) continue;
    // Walking upwards, a tie keeps the lower index found first.
    if (!best || std::abs(i - index) < std::abs(*best - index)) best = i;
  }
  return best;
}

}  // namespace pylo
