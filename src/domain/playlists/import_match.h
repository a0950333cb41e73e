#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "domain/playlists/imported_playlist.h"

namespace pylo {

class KeyIndex;

namespace detail {
struct LibraryKeys;
}

enum class ImportTier { sure, maybe, missing };

// Why a row matched a library song.
enum class MatchReason { path, isrc, exact, lengthDiffers, noArtist, several, version, looseName, youtube };

struct ImportCandidate {
  TrackPtr track;
  MatchReason reason = MatchReason::exact;
  std::optional<qint64> gap;  // |duration difference| in ms; none when either is unknown
};

struct ImportMatch {
  ImportTier tier = ImportTier::missing;
  TrackPtr track;  // a sure match's song
  QList<ImportCandidate> candidates;
  std::optional<MatchReason> reason;
};

// Rates imported rows against the library's songs; built anew for every import.
class ImportMatcher {
 public:
  explicit ImportMatcher(const TrackList& tracks);
  // Over keys already computed for these tracks.
  ImportMatcher(const TrackList& tracks, std::shared_ptr<const detail::LibraryKeys> keys);

  ImportMatch match(const ImportedSong& row) const;

 private:
  struct Indexes;
  std::shared_ptr<const Indexes> indexes_;
};

// A new playlist's entries: library ids for sure rows, new placeholders for the others.
struct ImportPlan {
  QStringList ids;
  MissingSongMap missing;
  int matched = 0;
  int withCandidates = 0;

  int notHere() const { return int(missing.size()) - withCandidates; }
};

ImportPlan planImport(const ImportedPlaylist& playlist, const TrackList& tracks);

// The lighter matcher by path, file name and plain title.
class PlaylistMatcher {
 public:
  explicit PlaylistMatcher(const TrackList& tracks);
  // Only the plain-title index, for callers that ask matchByName alone.
  static PlaylistMatcher byNameOnly(const TrackList& tracks);
  static PlaylistMatcher byNameOnly(const TrackList& tracks, std::shared_ptr<const detail::LibraryKeys> keys);

  TrackPtr match(const ImportedSong& row) const;
  TrackPtr matchByName(const ImportedSong& row) const;

 private:
  QHash<QString, TrackPtr> byPath_;
  QHash<QString, TrackPtr> byFileName_;
  QHash<QString, TrackList> byTitle_;
  // In place of byTitle_ when made over computed keys.
  TrackList tracks_;
  std::shared_ptr<const detail::LibraryKeys> keys_;
  std::shared_ptr<const KeyIndex> byPlainTitle_;

  PlaylistMatcher() = default;
  void indexTitles(const TrackList& tracks);
  TrackList titled(const QString& plainTitle) const;
};

// Title and artist in their strict normal form, joined.
QString strictMatchKey(const QString& title, const QString& artist);

struct LooseParts {
  QString title;
  QString artist;
  QSet<QString> version;
};
LooseParts looseParts(const QString& title, const QString& artist);
QString normalizeIsrc(const QString& text);

}  // namespace pylo
