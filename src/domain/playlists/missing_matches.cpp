#include "domain/playlists/missing_matches.h"

#include "domain/playlists/import_match.h"

namespace pylo {

ImportedSong importedFrom(const MissingSong& song) {
  ImportedSong row;
  row.title = song.title;
  row.artist = song.artist;
  row.album = song.album;
  row.durationMs = song.durationMs;
  row.isrc = song.isrc;
  row.source = song.source;
  row.sourceId = song.sourceId;
  row.url = song.url;
  return row;
}

MissingMatches matchMissingSongs(const MissingSongMap& placeholders, const TrackList& candidates,
                                 const TrackList& library) {
  if (placeholders.isEmpty() || candidates.isEmpty()) return {};
  QList<std::pair<QString, ImportedSong>> sure;
  MissingMatches matches;
  {
    const ImportMatcher among(candidates);
    for (const auto& [id, record] : placeholders) {
      ImportedSong row = importedFrom(record);
      const ImportMatch match = among.match(row);
      if (match.tier != ImportTier::sure) continue;
      matches.append({id, match.track->id});
      sure.append({id, std::move(row)});
    }
  }
  const bool sameList = library.constData() == candidates.constData() || library.size() == candidates.size();
  if (matches.isEmpty() || sameList) return matches;
  // A song sure among a few new ones must stay sure among the whole library.
  const ImportMatcher whole(library);
  MissingMatches confirmed;
  for (const auto& [id, row] : sure) {
    const ImportMatch match = whole.match(row);
    if (match.tier == ImportTier::sure) confirmed.append({id, match.track->id});
  }
  return confirmed;
}

}  // namespace pylo
