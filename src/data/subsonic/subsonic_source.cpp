#include "data/subsonic/subsonic_source.h"

#include <QDateTime>

namespace pylo {

using namespace Qt::StringLiterals;

SubsonicSource::SubsonicSource() : signIn_(u"Subsonic"_s, std::chrono::seconds(10)) {}

TrackActionSet SubsonicSource::supportedActions() const {
  return {TrackAction::queue,  TrackAction::playlist,   TrackAction::pin,   TrackAction::songRecord,
          TrackAction::poster, TrackAction::editLyrics, TrackAction::share, TrackAction::trim};
}

QCoro::Task<ResolveResult> SubsonicSource::resolvePlayableUri(TrackPtr track) {
  if (!client_ || !client_->account().configured()) co_await signIn_.wait();
  const std::shared_ptr<SubsonicClient> client = client_;
  if (!client || !client->account().configured()) {
    co_return Unexpected(ResolveError{ResolveFailure::unavailable, u"Subsonic server not connected"_s});
  }
  co_return client->streamUri(track->ref);
}

std::optional<QUrl> SubsonicSource::coverUrlFor(const QString& artId) const {
  if (!artId.startsWith(artPrefix) || !client_ || !client_->account().configured()) return std::nullopt;
  return client_->coverUri(artId.mid(artPrefix.size()));
}

Track SubsonicSource::trackFor(const SubsonicSong& song, qint64 added) {
  Track track;
  track.id = sourceId + u"|"_s + song.id;
  track.sourceId = sourceId;
  track.ref = song.id;
  track.title = song.title;
  track.artist = song.artist;
  track.albumArtist = song.albumArtist;
  track.album = song.album;
  track.durationMs = song.durationMs;
  track.year = song.year;
  track.trackNumber = song.trackNumber;
  track.added = added;
  if (song.coverArtId) track.artUrl = artPrefix + *song.coverArtId;
  track.tagged = true;
  return track;
}

QCoro::Task<Expected<TrackList, SubsonicListingError>> SubsonicSource::loadTracks() {
  const std::shared_ptr<SubsonicClient> client = client_;
  if (!client || !client->account().configured()) co_return TrackList();
  const qint64 added = QDateTime::currentMSecsSinceEpoch();
  const auto songs = co_await client->songs();
  if (!songs) co_return Unexpected(songs.error());
  TrackList tracks;
  tracks.reserve(songs->size());
  for (const SubsonicSong& song : *songs) tracks.append(makeTrack(trackFor(song, added)));
  co_return tracks;
}

}  // namespace pylo
