#include "domain/playlists/import_match.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <vector>

#include "core/async/in_slices.h"
#include "core/text/letter_case.h"
#include "domain/library/track_match.h"
#include "domain/playlists/key_index.h"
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

namespace detail {

// Every song's match keys and their hashes, computed once for both matchers of an import.
struct LibraryKeys {
  struct Song {
    QStringView fileName;  // within the track's ref
    QString isrc;
    QString title;       // normalizeForMatch of the title
    QString plainTitle;  // plain of the title
    QString looseTitle;
    QSet<QString> version;
    qsizetype artist = 0;  // into `artists`
    size_t pathHash = 0, fileHash = 0, isrcHash = 0, titleHash = 0, plainHash = 0, looseHash = 0;
  };
  struct Artist {
    QString strict;
    QString loose;
  };

  TrackList tracks;  // holds what the file names point into
  std::vector<Song> songs;
  std::vector<Artist> artists;

  explicit LibraryKeys(const TrackList& tracks);
  const QString& looseArtist(const Song& song) const { return artists[size_t(song.artist)].loose; }
};

}  // namespace detail

namespace {

constexpr qsizetype kKeySlice = 2048;

size_t looseHash(const QString& title, const QString& artist) { return qHashMulti(0, title, artist); }

// matchtext::lastSegment without a copy.
QStringView lastSegmentOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return QStringView(path).sliced(cut + 1);
}


void fillTitleKeys(const QString& title, detail::LibraryKeys::Song& keys) {
  // One lower-casing serves all three forms unless the title holds what only one of them
  // treats apart: a word joiner (dropped by the strict form) or a dotted capital I.
  if (title.contains(QChar(0x2060)) || title.contains(QChar(0x130))) {
    keys.title = normalizeForMatch(title);
    keys.plainTitle = plain(title);
    keys.looseTitle = matchtext::looseTitle(matchtext::lower(title), keys.version);
    return;
  }
  QString lower = standardLower(title);
  keys.looseTitle = matchtext::looseTitle(lower, keys.version);
  keys.title = std::move(lower).simplified();
  keys.plainTitle = keys.title;
}

}  // namespace

detail::LibraryKeys::LibraryKeys(const TrackList& list) : tracks(list), songs(size_t(list.size())) {
  // Artists repeat over many songs: each is folded once.
  QHash<QString, qsizetype> artistAt;
  QStringList distinct;
  for (qsizetype i = 0; i < tracks.size(); ++i) {
    const QString& artist = tracks[i]->artist;
    auto found = artistAt.constFind(artist);
    if (found == artistAt.constEnd()) {
      found = artistAt.insert(artist, distinct.size());
      distinct.append(artist);
    }
    songs[size_t(i)].artist = *found;
  }
  artists.resize(size_t(distinct.size()));
  inSlices(distinct.size(), kKeySlice, [&](qsizetype, qsizetype first, qsizetype end) {
    for (qsizetype i = first; i < end; ++i)
      artists[size_t(i)] = {normalizeForMatch(distinct[i]), matchtext::looseArtist(matchtext::lower(distinct[i]))};
  });
  inSlices(tracks.size(), kKeySlice, [&](qsizetype, qsizetype first, qsizetype end) {
    for (qsizetype i = first; i < end; ++i) {
      const Track& track = *tracks[i];
      Song& keys = songs[size_t(i)];
      keys.fileName = lastSegmentOf(track.ref);
      keys.isrc = normalizeIsrc(track.isrc);
      fillTitleKeys(track.title, keys);
      keys.pathHash = qHash(track.ref);
      keys.fileHash = qHash(keys.fileName);
      keys.isrcHash = qHash(keys.isrc);
      keys.titleHash = qHash(keys.title);
      keys.plainHash = keys.plainTitle == keys.title ? keys.titleHash : qHash(keys.plainTitle);
      keys.looseHash = looseHash(keys.looseTitle, looseArtist(keys));
    }
  });
}

// The library's songs by path, file name, ISRC, strict title and loose title with artist.
struct ImportMatcher::Indexes {
  TrackList tracks;
  std::shared_ptr<const detail::LibraryKeys> keys;
  KeyIndex byPath;
  KeyIndex byFileName;  // a song only when no other shares its name
  KeyIndex byIsrc;
  KeyIndex byTitle;
  KeyIndex byLoose;

  Indexes(const TrackList& tracks, std::shared_ptr<const detail::LibraryKeys> keys);

  const detail::LibraryKeys::Song& song(qint32 at) const { return keys->songs[size_t(at)]; }
  TrackPtr trackAt(qint32 at) const { return at < 0 ? nullptr : tracks[at]; }
  TrackPtr withPath(const QString& path) const;
  TrackPtr withFileName(const QString& name) const;
  TrackPtr withIsrc(const QString& isrc) const;
  QList<Titled> withTitle(const QString& titleKey) const;
  QList<Loose> withLooseKey(const LooseParts& loose) const;

  ImportMatch rate(const ImportedSong& row) const;
  bool rowAgrees(const ImportedSong& row, const Track& track) const;
  ImportMatch byTitles(const ImportedSong& row, const QList<Titled>& matches, bool rowHasArtist) const;
  ImportMatch byLooseKey(const ImportedSong& row, const QList<Titled>& titleMatches) const;
};

ImportMatcher::Indexes::Indexes(const TrackList& list, std::shared_ptr<const detail::LibraryKeys> songKeys)
    : tracks(list), keys(std::move(songKeys)) {
  const qsizetype count = tracks.size();
  const auto& songs = keys->songs;
  const auto titled = [&](qint32 i) { return !songs[size_t(i)].title.isEmpty(); };
  // Five independent indexes: built side by side.
  QFuture<void> names = QtConcurrent::run([&] {
    byPath = KeyIndex(
        count, [&](qint32 i) { return std::optional(songs[size_t(i)].pathHash); },
        [&](qint32 a, qint32 b) { return tracks[a]->ref == tracks[b]->ref; });
    byFileName = KeyIndex(
        count, [&](qint32 i) { return std::optional(songs[size_t(i)].fileHash); },
        [&](qint32 a, qint32 b) { return songs[size_t(a)].fileName == songs[size_t(b)].fileName; });
    byIsrc = KeyIndex(
        count,
        [&](qint32 i) {
          return songs[size_t(i)].isrc.isEmpty() ? std::nullopt : std::optional(songs[size_t(i)].isrcHash);
        },
        [&](qint32 a, qint32 b) { return songs[size_t(a)].isrc == songs[size_t(b)].isrc; });
  });
  QFuture<void> loose = QtConcurrent::run([&] {
    byLoose = KeyIndex(
        count, [&](qint32 i) { return titled(i) ? std::optional(songs[size_t(i)].looseHash) : std::nullopt; },
        [&](qint32 a, qint32 b) {
          const auto &x = songs[size_t(a)], &y = songs[size_t(b)];
          return x.looseTitle == y.looseTitle && keys->looseArtist(x) == keys->looseArtist(y);
        });
  });
  byTitle = KeyIndex(
      count, [&](qint32 i) { return titled(i) ? std::optional(songs[size_t(i)].titleHash) : std::nullopt; },
      [&](qint32 a, qint32 b) { return songs[size_t(a)].title == songs[size_t(b)].title; });
  names.waitForFinished();
  loose.waitForFinished();
}

TrackPtr ImportMatcher::Indexes::withPath(const QString& path) const {
  return trackAt(byPath.find(qHash(path), [&](qint32 i) { return tracks[i]->ref == path; }));
}

TrackPtr ImportMatcher::Indexes::withFileName(const QString& name) const {
  const qint32 first = byFileName.find(qHash(QStringView(name)), [&](qint32 i) { return song(i).fileName == name; });
  return first >= 0 && byFileName.next(first) < 0 ? tracks[first] : nullptr;
}

TrackPtr ImportMatcher::Indexes::withIsrc(const QString& isrc) const {
  return trackAt(byIsrc.find(qHash(isrc), [&](qint32 i) { return song(i).isrc == isrc; }));
}

QList<Titled> ImportMatcher::Indexes::withTitle(const QString& titleKey) const {
  QList<Titled> out;
  for (qint32 i = byTitle.find(qHash(titleKey), [&](qint32 at) { return song(at).title == titleKey; }); i >= 0;
       i = byTitle.next(i))
    out.append({tracks[i], keys->artists[size_t(song(i).artist)].strict});
  return out;
}

QList<Loose> ImportMatcher::Indexes::withLooseKey(const LooseParts& loose) const {
  QList<Loose> out;
  const auto matches = [&](qint32 at) {
    return song(at).looseTitle == loose.title && keys->looseArtist(song(at)) == loose.artist;
  };
  for (qint32 i = byLoose.find(looseHash(loose.title, loose.artist), matches); i >= 0; i = byLoose.next(i))
    out.append({tracks[i], song(i).version});
  return out;
}

ImportMatcher::ImportMatcher(const TrackList& tracks)
    : ImportMatcher(tracks, std::make_shared<const detail::LibraryKeys>(tracks)) {}

ImportMatcher::ImportMatcher(const TrackList& tracks, std::shared_ptr<const detail::LibraryKeys> keys)
    : indexes_(std::make_shared<const Indexes>(tracks, std::move(keys))) {}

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
  const QList<Loose> found = withLooseKey(loose);
  if (found.isEmpty()) return missingMatch();
  const QSet<QString> rowVersion = withoutRemaster(loose.version);
  QList<ImportCandidate> candidates;
  for (const Loose& entry : found) {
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
    if (const TrackPtr track = withPath(*row.path)) return sure(track, MatchReason::path);
    const TrackPtr named = withFileName(matchtext::lastSegment(*row.path));
    if (named && rowAgrees(row, *named)) return sure(named, MatchReason::path);
  }
  if (const QString isrc = normalizeIsrc(row.isrc); !isrc.isEmpty()) {
    if (const TrackPtr track = withIsrc(isrc)) return sure(track, MatchReason::isrc);
  }
  const QString titleKey = normalizeForMatch(row.title);
  if (titleKey.isEmpty()) return missingMatch();
  const QString artistKey = normalizeForMatch(row.artist);
  QList<Titled> matches;
  for (const Titled& entry : withTitle(titleKey))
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
  const auto keys = std::make_shared<const detail::LibraryKeys>(tracks);
  const ImportMatcher matcher(tracks, keys);
  const PlaylistMatcher byName = PlaylistMatcher::byNameOnly(tracks, keys);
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

PlaylistMatcher PlaylistMatcher::byNameOnly(const TrackList& tracks, std::shared_ptr<const detail::LibraryKeys> keys) {
  PlaylistMatcher matcher;
  const auto& songs = keys->songs;
  matcher.byPlainTitle_ = std::make_shared<const KeyIndex>(
      tracks.size(), [&](qint32 i) { return std::optional(songs[size_t(i)].plainHash); },
      [&](qint32 a, qint32 b) { return songs[size_t(a)].plainTitle == songs[size_t(b)].plainTitle; });
  matcher.tracks_ = tracks;
  matcher.keys_ = std::move(keys);
  return matcher;
}

TrackList PlaylistMatcher::titled(const QString& plainTitle) const {
  if (!byPlainTitle_) return byTitle_.value(plainTitle);
  TrackList out;
  const auto same = [&](qint32 at) { return keys_->songs[size_t(at)].plainTitle == plainTitle; };
  for (qint32 i = byPlainTitle_->find(qHash(plainTitle), same); i >= 0; i = byPlainTitle_->next(i))
    out.append(tracks_[i]);
  return out;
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
  const TrackList found = titled(plain(row.title));
  if (found.isEmpty()) return nullptr;
  const QString artist = plain(row.artist);
  if (artist.isEmpty()) return found.first();
  for (const TrackPtr& track : found)
    if (plain(track->artist) == artist) return track;
  for (const TrackPtr& track : found)
    if (track->artist.trimmed().isEmpty()) return track;
  return nullptr;
}

}  // namespace pylo
