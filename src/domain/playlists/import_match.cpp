#include "domain/playlists/import_match.h"

#include <algorithm>

#include "core/text/letter_case.h"
#include "domain/library/track_match.h"
#include "domain/playlists/match_text.h"

namespace pylo {

namespace {

constexpr qint64 kSureGapMs = 3000;
constexpr qint64 kMaybeGapMs = 10000;

std::optional<qint64> gapOf(qint64 a, qint64 b) {
  if (a < 1 || b < 1) return std::nullopt;
  return std::abs(a - b);
}

qint64 sortGap(const std::optional<qint64>& gap) { return gap.value_or(kMaybeGapMs); }

struct Titled {
  TrackPtr track;
  QString artistKey;
};

struct Loose {
  TrackPtr track;
  QSet<QString> version;
};

ImportMatch sure(const TrackPtr& track, MatchReason reason) { return {ImportTier::sure, track, {}, reason}; }

ImportMatch maybe(QList<ImportCandidate> candidates, MatchReason reason) {
  return {ImportTier::maybe, nullptr, std::move(candidates), reason};
}

const ImportMatch& missingMatch() {
  static const ImportMatch none{};
  return none;
}

QSet<QString> withoutRemaster(QSet<QString> tags) {
  tags.remove(QStringLiteral("remaster"));
  return tags;
}

// Trimmed, lower-cased, runs of white space as one space.
QString plain(const QString& text) { return standardLower(text.simplified()); }

}  // namespace

struct ImportMatcher::Indexes {
  QHash<QString, TrackPtr> byPath;
  QHash<QString, TrackPtr> byFileName;  // none when several songs share the name
  QHash<QString, TrackPtr> byIsrc;
  QHash<QString, QList<Titled>> byTitle;
  QHash<QString, QList<Loose>> byLoose;

  ImportMatch rate(const ImportedSong& row) const;
  bool rowAgrees(const ImportedSong& row, const Track& track) const;
  ImportMatch byTitles(const ImportedSong& row, const QList<Titled>& matches, bool rowHasArtist) const;
  ImportMatch byLooseKey(const ImportedSong& row, const QList<Titled>& titleMatches) const;
};

ImportMatcher::ImportMatcher(const TrackList& tracks) {
  auto indexes = std::make_shared<Indexes>();
  indexes->byPath.reserve(tracks.size());
  indexes->byFileName.reserve(tracks.size());
  indexes->byTitle.reserve(tracks.size());
  indexes->byLoose.reserve(tracks.size());
  for (const TrackPtr& track : tracks) {
    if (!indexes->byPath.contains(track->ref)) indexes->byPath.insert(track->ref, track);
    const QString fileName = matchtext::lastSegment(track->ref);
    if (const auto named = indexes->byFileName.find(fileName); named == indexes->byFileName.end())
      indexes->byFileName.insert(fileName, track);
    else
      *named = nullptr;
    const QString isrc = normalizeIsrc(track->isrc);
    if (!isrc.isEmpty() && !indexes->byIsrc.contains(isrc)) indexes->byIsrc.insert(isrc, track);
    const QString titleKey = normalizeForMatch(track->title);
    if (titleKey.isEmpty()) continue;
    indexes->byTitle[titleKey].append({track, normalizeForMatch(track->artist)});
    LooseParts loose = looseParts(track->title, track->artist);
    indexes->byLoose[loose.title + u'|' + loose.artist].append({track, std::move(loose.version)});
  }
  indexes_ = std::move(indexes);
}

bool ImportMatcher::Indexes::rowAgrees(const ImportedSong& row, const Track& track) const {
  const QString rowArtist = normalizeForMatch(row.artist);
  const bool nameCheck = !rowArtist.isEmpty() || row.title.trimmed() != matchtext::stem(*row.path).trimmed();
  if (nameCheck) {
    // A shared file name proves nothing when the row names another song.
    if (normalizeForMatch(row.title) != normalizeForMatch(track.title)) return false;
    const QString trackArtist = normalizeForMatch(track.artist);
    return rowArtist.isEmpty() || trackArtist.isEmpty() || rowArtist == trackArtist;
  }
  const std::optional<qint64> gap = gapOf(row.durationMs, track.durationMs);
  return !gap || *gap <= kSureGapMs;
}

ImportMatch ImportMatcher::Indexes::byTitles(const ImportedSong& row, const QList<Titled>& matches,
                                             bool rowHasArtist) const {
  if (matches.size() == 1) {
    const Titled& only = matches.first();
    const std::optional<qint64> gap = gapOf(row.durationMs, only.track->durationMs);
    if (rowHasArtist && !only.artistKey.isEmpty()) {
      if (!gap || *gap <= kSureGapMs) return sure(only.track, MatchReason::exact);
      if (*gap <= kMaybeGapMs) return maybe({{only.track, MatchReason::lengthDiffers, gap}}, MatchReason::lengthDiffers);
      return missingMatch();
    }
    if (gap && *gap <= kSureGapMs && only.artistKey.isEmpty()) return sure(only.track, MatchReason::exact);
    if (!gap || *gap <= kMaybeGapMs) return maybe({{only.track, MatchReason::noArtist, gap}}, MatchReason::noArtist);
    return missingMatch();
  }
  QList<ImportCandidate> candidates;
  for (const Titled& match : matches) {
    const std::optional<qint64> gap = gapOf(row.durationMs, match.track->durationMs);
    if (!gap || *gap <= kMaybeGapMs) candidates.append({match.track, MatchReason::several, gap});
  }
  if (candidates.isEmpty()) return missingMatch();
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const ImportCandidate& a, const ImportCandidate& b) { return sortGap(a.gap) < sortGap(b.gap); });
  return maybe(std::move(candidates), MatchReason::several);
}

ImportMatch ImportMatcher::Indexes::byLooseKey(const ImportedSong& row, const QList<Titled>& titleMatches) const {
  const LooseParts loose = looseParts(row.title, row.artist);
  if (loose.title.isEmpty()) return missingMatch();
  const auto found = byLoose.constFind(loose.title + u'|' + loose.artist);
  if (found == byLoose.constEnd()) return missingMatch();
  const QSet<QString> rowVersion = withoutRemaster(loose.version);
  QList<ImportCandidate> candidates;
  for (const Loose& entry : *found) {
    const bool seen = std::any_of(titleMatches.begin(), titleMatches.end(),
                                  [&](const Titled& t) { return t.track == entry.track; });
    if (seen) continue;
    const MatchReason reason =
        withoutRemaster(entry.version) == rowVersion ? MatchReason::looseName : MatchReason::version;
    candidates.append({entry.track, reason, gapOf(row.durationMs, entry.track->durationMs)});
  }
  if (candidates.isEmpty()) return missingMatch();
  std::stable_sort(candidates.begin(), candidates.end(), [](const ImportCandidate& a, const ImportCandidate& b) {
    const bool aName = a.reason == MatchReason::looseName, bName = b.reason == MatchReason::looseName;
    if (aName != bName) return aName;
    return sortGap(a.gap) < sortGap(b.gap);
  });
  const MatchReason reason = candidates.size() == 1 ? candidates.first().reason : MatchReason::several;
  return maybe(std::move(candidates), reason);
}

ImportMatch ImportMatcher::Indexes::rate(const ImportedSong& row) const {
  if (row.path && !row.path->isEmpty()) {
    if (const TrackPtr track = byPath.value(*row.path)) return sure(track, MatchReason::path);
    const TrackPtr named = byFileName.value(matchtext::lastSegment(*row.path));
    if (named && rowAgrees(row, *named)) return sure(named, MatchReason::path);
  }
  if (const QString isrc = normalizeIsrc(row.isrc); !isrc.isEmpty()) {
    if (const TrackPtr track = byIsrc.value(isrc)) return sure(track, MatchReason::isrc);
  }
  const QString titleKey = normalizeForMatch(row.title);
  if (titleKey.isEmpty()) return missingMatch();
  const QString artistKey = normalizeForMatch(row.artist);
  QList<Titled> matches;
  for (const Titled& entry : byTitle.value(titleKey))
    if (artistKey.isEmpty() || entry.artistKey.isEmpty() || entry.artistKey == artistKey) matches.append(entry);
  if (!matches.isEmpty()) {
    ImportMatch result = byTitles(row, matches, !artistKey.isEmpty());
    if (result.tier != ImportTier::missing) return result;
  }
  return byLooseKey(row, matches);
}

ImportMatch ImportMatcher::match(const ImportedSong& row) const {
  ImportMatch result = indexes_->rate(row);
  if (row.source != ImportSource::youtube || result.tier != ImportTier::sure) return result;
  // A video title is a weak witness: only an exact, timed match with artists on both sides stays sure.
  const std::optional<qint64> gap = gapOf(row.durationMs, result.track->durationMs);
  const bool stays = result.reason == MatchReason::exact && !row.artist.trimmed().isEmpty() &&
                     !normalizeForMatch(result.track->artist).isEmpty() && sortGap(gap) <= kSureGapMs;
  if (stays) return result;
  return maybe({{result.track, MatchReason::youtube, gap}}, MatchReason::youtube);
}

ImportPlan planImport(const ImportedPlaylist& playlist, const TrackList& tracks) {
  const ImportMatcher matcher(tracks);
  const PlaylistMatcher byName = PlaylistMatcher::byNameOnly(tracks);
  ImportPlan plan;
  plan.ids.reserve(playlist.songs.size());
  for (const ImportedSong& row : playlist.songs) {
    const ImportMatch match = matcher.match(row);
    if (match.tier == ImportTier::sure) {
      plan.ids.append(match.track->id);
      ++plan.matched;
      continue;
    }
    QStringList candidates;
    for (const ImportCandidate& candidate : match.candidates) candidates.append(candidate.track->id);
    if (const TrackPtr named = byName.matchByName(row); named && !candidates.contains(named->id))
      candidates.append(named->id);
    MissingSong record;
    record.title = row.title;
    record.artist = row.artist;
    record.album = row.album;
    record.durationMs = row.durationMs;
    record.isrc = row.isrc;
    record.source = row.source;
    record.sourceId = row.sourceId;
    record.url = row.url;
    record.raw = row.raw;
    record.at = row.at;
    record.candidates = candidates;
    const QString id = newMissingId();
    plan.ids.append(id);
    plan.missing.append({id, std::move(record)});
    if (!candidates.isEmpty()) ++plan.withCandidates;
  }
  return plan;
}

PlaylistMatcher::PlaylistMatcher(const TrackList& tracks) {
  byPath_.reserve(tracks.size());
  byFileName_.reserve(tracks.size());
  for (const TrackPtr& track : tracks) {
    if (!byPath_.contains(track->ref)) byPath_.insert(track->ref, track);
    const QString fileName = matchtext::lastSegment(track->ref);
    if (!byFileName_.contains(fileName)) byFileName_.insert(fileName, track);
  }
  indexTitles(tracks);
}

PlaylistMatcher PlaylistMatcher::byNameOnly(const TrackList& tracks) {
  PlaylistMatcher matcher;
  matcher.indexTitles(tracks);
  return matcher;
}

void PlaylistMatcher::indexTitles(const TrackList& tracks) {
  byTitle_.reserve(tracks.size());
  for (const TrackPtr& track : tracks) byTitle_[plain(track->title)].append(track);
}

TrackPtr PlaylistMatcher::match(const ImportedSong& row) const {
  if (row.path && !row.path->isEmpty()) {
    if (const TrackPtr track = byPath_.value(*row.path)) return track;
    if (const TrackPtr track = byFileName_.value(matchtext::lastSegment(*row.path))) return track;
  }
  return matchByName(row);
}

TrackPtr PlaylistMatcher::matchByName(const ImportedSong& row) const {
  const auto found = byTitle_.constFind(plain(row.title));
  if (found == byTitle_.constEnd() || found->isEmpty()) return nullptr;
  const QString artist = plain(row.artist);
  if (artist.isEmpty()) return found->first();
  for (const TrackPtr& track : *found)
    if (plain(track->artist) == artist) return track;
  for (const TrackPtr& track : *found)
    if (track->artist.trimmed().isEmpty()) return track;
  return nullptr;
}

}  // namespace pylo
