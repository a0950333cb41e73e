#pragma once

#include <QString>
#include <optional>

#include "domain/library/song_positions.h"
#include "domain/library/track.h"

namespace pylo::test {

// A local song for the view, group and search tests.
struct SongSpec {
  QString title;
  QString artist;
  QString album;
  std::optional<int> year;
  std::optional<int> number;
  qint64 added = 0;
  QString ref;
  QString albumArtist;
};

inline TrackPtr librarySong(const SongSpec& spec) {
  Track track;
  track.ref = spec.ref.isEmpty() ? QStringLiteral("/m/") + spec.artist + u'/' + spec.title + QStringLiteral(".mp3") : spec.ref;
  track.id = QStringLiteral("local|") + track.ref;
  track.sourceId = QStringLiteral("local");
  track.title = spec.title;
  track.artist = spec.artist;
  track.album = spec.album;
  track.albumArtist = spec.albumArtist;
  track.year = spec.year;
  track.trackNumber = spec.number;
  track.added = spec.added;
  track.durationMs = 1000;
  return makeTrack(std::move(track));
}

inline QStringList titlesOf(const TrackList& tracks) {
  QStringList titles;
  for (const TrackPtr& track : tracks) titles.append(track->title);
  return titles;
}

inline QStringList titlesOf(const SongPositions& songs) { return titlesOf(songs.toList()); }

}  // namespace pylo::test
