#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/track.h"

namespace pylo {

// A media server's song as a library track: the fields every server protocol gives, under the
// source's id, with the stream reference and cover address the source makes.
template <typename Song>
Track serverTrack(const QString& sourceId, const Song& song, QString ref, std::optional<QString> artUrl, qint64 added) {
  Track track;
  track.id = sourceId + QStringLiteral("|") + song.id;
  track.sourceId = sourceId;
  track.ref = std::move(ref);
  track.title = song.title;
  track.artist = song.artist;
  track.albumArtist = song.albumArtist;
  track.album = song.album;
  track.durationMs = song.durationMs;
  track.year = song.year;
  track.trackNumber = song.trackNumber;
  track.added = added;
  if (artUrl) track.artUrl = std::move(*artUrl);
  track.tagged = true;
  return track;
}

// Every song of the signed-in server as tracks; none while no account is configured.
template <typename Error, typename Client, typename ToTrack>
QCoro::Task<Expected<TrackList, Error>> serverTracks(std::shared_ptr<Client> client, ToTrack toTrack) {
  if (!client || !client->account().configured()) co_return TrackList();
  const qint64 added = QDateTime::currentMSecsSinceEpoch();
  const auto songs = co_await client->songs();
  if (!songs) co_return Unexpected(songs.error());
  TrackList tracks;
  tracks.reserve(songs->size());
  for (const auto& song : *songs) tracks.append(makeTrack(toTrack(song, added)));
  co_return tracks;
}

}  // namespace pylo
