#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

// What the health scan read of one song file.
struct FileFacts {
  QString id;
  qint64 sizeBytes = 0;
  std::optional<int> kbps;
  std::optional<QString> hash;  // MD5 hex, only for files whose size another file shares
  bool unreadable = false;
  bool corruptTags = false;     // a leading ID3v2 block that claims the whole file or more
  bool operator==(const FileFacts&) const = default;
};

using FactsMap = QHash<QString, FileFacts>;

struct DuplicateGroup {
  TrackList tracks;
  bool sameContent = false;  // byte-identical files, else the same words and length
};

// In the health report's order.
enum class HealthIssue { missingArtwork, missingTags, lowBitrate, corruptTags, unreadable };
inline constexpr HealthIssue healthIssues[] = {HealthIssue::missingArtwork, HealthIssue::missingTags,
                                               HealthIssue::lowBitrate, HealthIssue::corruptTags,
                                               HealthIssue::unreadable};

// A song the library tools look at: a plain local file.
bool isScannableFile(const Track& track);
TrackList scannableFiles(const TrackList& tracks);

// The ids whose size at least one other file shares: only those can be byte-identical.
QSet<QString> hashCandidates(const QHash<QString, qint64>& sizes);

// Lower case with every run outside 0-9 and a-z removed.
QString duplicateWords(const QString& text);
// Title, artist and a 3-second length bucket; empty when any of them is missing.
QString duplicateKey(const Track& track);

QList<DuplicateGroup> findDuplicates(const TrackList& tracks, const FactsMap& facts);
// Best first: higher bit rate, then the larger file, then the one added first.
TrackList rankCopies(TrackList copies, const FactsMap& facts);
TrackList extraCopies(const QList<DuplicateGroup>& groups, const FactsMap& facts);
QHash<QString, TrackPtr> keptCopies(const QList<DuplicateGroup>& groups, const FactsMap& facts);

QList<HealthIssue> healthIssuesOf(const Track& track, const FileFacts* facts);

}  // namespace pylo
