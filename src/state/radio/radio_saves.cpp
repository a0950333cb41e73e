#include "state/radio/radio_saves.h"

#include <QSet>
#include <algorithm>

#include "core/stores/library_settings.h"
#include "domain/playlists/import_match.h"
#include "domain/radio/radio_capture.h"
#include "state/library/track_memory.h"
#include "state/playlists/playlist_resolver.h"
#include "state/playlists/playlists_controller.h"
#include "state/radio/radio_controller.h"

namespace pylo {

namespace {

Playlist savesPlaylist(const RadioSavesInputs& in) {
  if (const std::optional<qint64> id = in.settings->radioSavesPlaylistId())
    if (std::optional<Playlist> kept = in.playlists->byId(*id)) return *kept;
  Playlist made = in.playlists->create(in.playlistName);
  QCoro::Task<> storing = in.settings->setRadioSavesPlaylistId(made.id);
  return made;
}

}  // namespace

QCoro::Task<HeardSave> saveHeard(RadioSavesInputs in, bool previous) {
  HeardSave result;
  result.line = previous ? in.radio->previousIcyTitle() : in.radio->icyTitle();
  if (result.line.isEmpty()) {
    result.outcome = previous ? HeardOutcome::nothingBefore : HeardOutcome::noTitle;
    co_return result;
  }
  const QList<ImportedSong> captures = radioCaptures(result.line);
  if (captures.isEmpty()) co_return result;

  const Playlist target = savesPlaylist(in);
  result.playlistId = target.id;
  result.playlist = target.name;
  QSet<QString> present;
  for (const QString& id : target.ids)
    if (const TrackPtr track = in.trackFor ? in.trackFor(id) : nullptr) present.insert(strictMatchKey(track->title, track->artist));
  const auto savedBefore = [&present](const ImportedSong& capture) {
    return present.contains(strictMatchKey(capture.title, capture.artist));
  };

  const PlaylistMatcher matcher(in.libraryTracks ? in.libraryTracks() : TrackList{});
  for (const ImportedSong& capture : captures) {
    const TrackPtr song = matcher.match(capture);
    if (!song) continue;
    result.title = song->title;
    if (target.ids.contains(song->id) || savedBefore(capture)) {
      result.outcome = HeardOutcome::alreadySaved;
      co_return result;
    }
    in.playlists->addTrack(target.id, song->id);
    in.memory->remember(song);
    result.outcome = HeardOutcome::saved;
    co_return result;
  }
  if (std::any_of(captures.begin(), captures.end(), savedBefore)) {
    result.outcome = HeardOutcome::alreadySaved;
    co_return result;
  }
  if (in.looking) in.looking(result.line);
  const std::optional<Track> found = co_await in.resolver->saveOne(captures, result.line, target.id);
  if (in.stillShown && !in.stillShown()) {
    result.outcome = HeardOutcome::gone;
    co_return result;
  }
  if (found) {
    result.title = found->title;
    result.outcome = HeardOutcome::saved;
  }
  co_return result;
}

}  // namespace pylo
