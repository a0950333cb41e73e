#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "data/catalogue/deezer_track.h"
#include "domain/library/track.h"

namespace pylo {

// A catalogue song suggested because the listener plays `seed`.
struct Suggestion {
  DeezerTrack track;
  QString seed;
};

// The tracks found through one of the listener's artists.
struct SuggestionGroup {
  QString seed;
  QList<DeezerTrack> tracks;
};

inline constexpr int kMaxSuggestions = 12;

// The identity of a song for suggestions: its cleaned artist and title, normalised, joined by
// "|". A catalogue song and a library song with the same key are the same song.
QString suggestionKey(const QString& artist, const QString& title);
QString keyOfDeezer(const DeezerTrack& track);

// Up to three artists the songs hold most, as first written; equal counts in text order.
QStringList seedArtists(const TrackList& songs);

// The groups dealt out position by position, at most 12, without songs the listener owns or
// turned down, without repeats, and only songs with a preview, a title and an artist.
QList<Suggestion> rankSuggestions(const QSet<QString>& turnedDown, const QSet<QString>& owned,
                                  const QList<SuggestionGroup>& groups);

}  // namespace pylo
