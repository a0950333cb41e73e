#include "domain/library/track_match.h"

#include "core/text/letter_case.h"
#include "core/text/word_joiners.h"

namespace pylo {

QString normalizeForMatch(const QString& text) {
  // Trimmed, with every run of white space as one space; it runs for every song of a
  // library when an import is matched.
  return standardLower(withoutWordJoiners(text)).simplified();
}

TrackPtr matchLocalTrack(const TrackList& tracks, const QString& artist, qint64 durationMs, const QString& title) {
  constexpr qint64 slackMs = 3000;
  const QString wantedTitle = normalizeForMatch(title);
  if (wantedTitle.isEmpty()) return nullptr;
  const QString wantedArtist = normalizeForMatch(artist);
  for (const TrackPtr& track : tracks) {
    if (normalizeForMatch(track->title) != wantedTitle) continue;
    const QString trackArtist = normalizeForMatch(track->artist);
    if (!wantedArtist.isEmpty() && !trackArtist.isEmpty()) {
      if (trackArtist == wantedArtist) return track;
      continue;
    }
    if (durationMs >= 1 && track->durationMs > 0 && std::abs(track->durationMs - durationMs) <= slackMs) return track;
  }
  return nullptr;
}

}  // namespace pylo
