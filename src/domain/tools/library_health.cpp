#include "domain/tools/library_health.h"

#include <algorithm>
#include <cmath>

namespace pylo {

using namespace Qt::StringLiterals;

bool isScannableFile(const Track& track) {
  return track.sourceId == u"local"_s && !track.ref.isEmpty() && !track.ref.startsWith(u"fsa:"_s);
}

TrackList scannableFiles(const TrackList& tracks) {
  TrackList files;
  for (const TrackPtr& track : tracks)
    if (isScannableFile(*track)) files.append(track);
  return files;
}

QSet<QString> hashCandidates(const QHash<QString, qint64>& sizes) {
  QHash<qint64, QList<QString>> bySize;
  for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
    if (it.value() > 0) bySize[it.value()].append(it.key());
  QSet<QString> ids;
  for (const QList<QString>& same : std::as_const(bySize))
    if (same.size() >= 2)
      for (const QString& id : same) ids.insert(id);
  return ids;
}

QString duplicateWords(const QString& text) {
  const QString lower = text.toLower();
  QString out;
  out.reserve(lower.size());
  for (QChar c : lower)
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')) out.append(c);
  return out;
}

QString duplicateKey(const Track& track) {
  const QString title = duplicateWords(track.title);
  const QString artist = duplicateWords(track.artist);
  if (title.isEmpty() || artist.isEmpty() || track.durationMs <= 0) return {};
  const qint64 bucket = qint64(std::llround(double(track.durationMs) / 3000.0));
  return title + u'|' + artist + u'|' + QString::number(bucket);
}

QList<DuplicateGroup> findDuplicates(const TrackList& tracks, const FactsMap& facts) {
  QList<DuplicateGroup> groups;
  QHash<QString, TrackList> byHash;
  QList<QString> hashOrder;
  for (const TrackPtr& track : tracks) {
    const auto it = facts.constFind(track->id);
    if (it == facts.cend() || !it->hash) continue;
    if (!byHash.contains(*it->hash)) hashOrder.append(*it->hash);
    byHash[*it->hash].append(track);
  }
  QSet<QString> inContent;
  for (const QString& hash : hashOrder) {
    const TrackList& same = byHash[hash];
    if (same.size() < 2) continue;
    groups.append({same, true});
    for (const TrackPtr& track : same) inContent.insert(track->id);
  }
  QHash<QString, TrackList> byKey;
  QList<QString> keyOrder;
  for (const TrackPtr& track : tracks) {
    if (inContent.contains(track->id)) continue;
    const QString key = duplicateKey(*track);
    if (key.isEmpty()) continue;
    if (!byKey.contains(key)) keyOrder.append(key);
    byKey[key].append(track);
  }
  for (const QString& key : keyOrder)
    if (byKey[key].size() >= 2) groups.append({byKey[key], false});
  std::stable_sort(groups.begin(), groups.end(),
                   [](const DuplicateGroup& a, const DuplicateGroup& b) { return a.tracks.size() > b.tracks.size(); });
  return groups;
}

TrackList rankCopies(TrackList copies, const FactsMap& facts) {
  const auto kbps = [&](const TrackPtr& t) { return facts.value(t->id).kbps.value_or(0); };
  const auto size = [&](const TrackPtr& t) { return facts.value(t->id).sizeBytes; };
  std::stable_sort(copies.begin(), copies.end(), [&](const TrackPtr& a, const TrackPtr& b) {
    if (kbps(a) != kbps(b)) return kbps(a) > kbps(b);
    if (size(a) != size(b)) return size(a) > size(b);
    return a->added < b->added;
  });
  return copies;
}

namespace {

TrackList keepOrder(const DuplicateGroup& group, const FactsMap& facts) {
  return facts.isEmpty() ? group.tracks : rankCopies(group.tracks, facts);
}

}  // namespace

TrackList extraCopies(const QList<DuplicateGroup>& groups, const FactsMap& facts) {
  TrackList extra;
  for (const DuplicateGroup& group : groups) extra.append(keepOrder(group, facts).mid(1));
  return extra;
}

QHash<QString, TrackPtr> keptCopies(const QList<DuplicateGroup>& groups, const FactsMap& facts) {
  QHash<QString, TrackPtr> kept;
  for (const DuplicateGroup& group : groups) {
    const TrackList ranked = keepOrder(group, facts);
    for (qsizetype i = 1; i < ranked.size(); ++i) kept.insert(ranked[i]->id, ranked.first());
  }
  return kept;
}

QList<HealthIssue> healthIssuesOf(const Track& track, const FileFacts* facts) {
  QList<HealthIssue> issues;
  if (!track.hasArtwork()) issues << HealthIssue::missingArtwork;
  if (track.title.trimmed().isEmpty() || track.artist.trimmed().isEmpty() || track.album.trimmed().isEmpty())
    issues << HealthIssue::missingTags;
  if (!facts) return issues;
  if (facts->unreadable || facts->sizeBytes == 0) issues << HealthIssue::unreadable;
  if (facts->corruptTags) issues << HealthIssue::corruptTags;
  if (facts->kbps && *facts->kbps > 0 && *facts->kbps < 128) issues << HealthIssue::lowBitrate;
  return issues;
}

}  // namespace pylo
