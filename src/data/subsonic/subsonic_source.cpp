#include "data/subsonic/subsonic_source.h"

#include <QDateTime>

#include "data/servers/server_track.h"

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
  const std::optional<QString> art = song.coverArtId ? std::optional<QString>(artPrefix + *song.coverArtId) : std::nullopt;
  return serverTrack(sourceId, song, song.id, art, added);
}

QCoro::Task<Expected<TrackList, SubsonicListingError>> SubsonicSource::loadTracks() {
  return serverTracks<SubsonicListingError>(client_, [](const SubsonicSong& song, qint64 added) { return trackFor(song, added); });
}

}  // namespace pylo
