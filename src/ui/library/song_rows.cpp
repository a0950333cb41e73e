#include "ui/library/song_rows.h"

namespace pylo {

SongRows SongRows::build(Input input) {
  SongRows out;
  out.songs = std::move(input.songs);
  const qsizetype n = out.songs.size();
  out.rows.reserve(size_t(n) + 3 + (input.groups ? size_t(input.groups->size()) : 0));
  out.rows.push_back({SongRowKind::toolbar, 0});
  if (input.desktop && n > 0) out.rows.push_back({SongRowKind::tableHeader, 0});
  if (n == 0) {
    if (input.libraryHasSongs) out.rows.push_back({SongRowKind::noMatches, 0});
    return out;
  }
  if (!input.groups) {
    for (int i = 0; i < int(n); ++i) out.rows.push_back({SongRowKind::song, i});
    return out;
  }
  out.groups.reserve(input.groups->size());
  int first = 0;
  for (const SongGroup& group : *input.groups) {
    const int count = int(group.songs.size());
    const bool expanded = !input.collapsed.contains(group.header);
    out.rows.push_back({SongRowKind::group, int(out.groups.size())});
    out.groups.append({group.header, count, expanded});
    if (expanded)
      for (int i = first; i < first + count; ++i) out.rows.push_back({SongRowKind::song, i});
    first += count;
  }
  return out;
}

QString SongRows::keyOf(const SongRow& row) const {
  switch (row.kind) {
    case SongRowKind::song:
      return songs.at(row.index)->id;
    case SongRowKind::group:
      return QStringLiteral("\u0001group:") + groups.at(row.index).title;
    case SongRowKind::toolbar:
      return QStringLiteral("\u0001toolbar");
    case SongRowKind::tableHeader:
      return QStringLiteral("\u0001tableHeader");
    case SongRowKind::noMatches:
      return QStringLiteral("\u0001noMatches");
  }
  return {};
}

bool SongRows::sameLook(const SongRow& row, const SongRows& other, const SongRow& otherRow) const {
  if (row.kind == SongRowKind::song) return songs.at(row.index) == other.songs.at(otherRow.index);
  if (row.kind == SongRowKind::group) {
    const SongGroupRow& a = groups.at(row.index);
    const SongGroupRow& b = other.groups.at(otherRow.index);
    return a.count == b.count && a.expanded == b.expanded;
  }
  return true;
}

namespace {

bool sameKey(const SongRows& a, const SongRow& x, const SongRows& b, const SongRow& y) {
  if (x.kind != y.kind) return false;
  if (x.kind == SongRowKind::song) {
    const TrackPtr& p = a.songs.at(x.index);
    const TrackPtr& q = b.songs.at(y.index);
    return p == q || p->id == q->id;
  }
  if (x.kind == SongRowKind::group) return a.groups.at(x.index).title == b.groups.at(y.index).title;
  return true;
}

QSet<QString> keysOf(const SongRows& rows) {
  QSet<QString> out;
  out.reserve(qsizetype(rows.rows.size()));
  for (const SongRow& row : rows.rows) out.insert(rows.keyOf(row));
  return out;
}

}  // namespace

std::optional<SongRowsPlan> planRows(const SongRows& before, const SongRows& after) {
  SongRowsPlan plan;
  const size_t on = before.rows.size();
  const size_t nn = after.rows.size();
  // Made at the first difference only: a list that only grew at its end needs neither.
  std::optional<QSet<QString>> oldKeys, newKeys;
  size_t i = 0, j = 0;
  int kept = 0;
  const auto gone = [&](size_t at) {
    if (j >= nn) return true;
    if (!newKeys) newKeys = keysOf(after);
    return !newKeys->contains(before.keyOf(before.rows[at]));
  };
  const auto fresh = [&](size_t at) {
    if (i >= on) return true;
    if (!oldKeys) oldKeys = keysOf(before);
    return !oldKeys->contains(after.keyOf(after.rows[at]));
  };
  while (i < on || j < nn) {
    if (i < on && j < nn && sameKey(before, before.rows[i], after, after.rows[j])) {
      if (!after.sameLook(after.rows[j], before, before.rows[i])) plan.restyled.push_back(int(j));
      ++kept;
      ++i;
      ++j;
    } else if (i < on && gone(i)) {
      int count = 0;
      while (i < on && gone(i)) {
        ++count;
        ++i;
      }
      plan.steps.push_back({false, kept, count});
      kept = 0;
    } else if (j < nn && fresh(j)) {
      int count = 0;
      while (j < nn && fresh(j)) {
        ++count;
        ++j;
      }
      plan.steps.push_back({true, kept, count});
      kept = 0;
    } else {
      return std::nullopt;
    }
  }
  return plan;
}

}  // namespace pylo
