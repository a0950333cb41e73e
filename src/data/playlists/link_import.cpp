#include "data/playlists/link_import.h"

#include <algorithm>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

LinkProblem problemOf(DeezerFailure failure) {
  switch (failure) {
    case DeezerFailure::notFound: return LinkProblem::deezerNotFound;
    case DeezerFailure::busy: return LinkProblem::deezerBusy;
    case DeezerFailure::unreachable: return LinkProblem::deezerUnreachable;
  }
  return LinkProblem::deezerUnreachable;
}

LinkProblem problemOf(YoutubeProblem problem) {
  switch (problem) {
    case YoutubeProblem::signedOut: return LinkProblem::youtubeSignIn;
    case YoutubeProblem::unconfigured: return LinkProblem::youtubeUnavailable;
    case YoutubeProblem::notFound: return LinkProblem::youtubeNotFound;
    case YoutubeProblem::isPrivate: return LinkProblem::youtubePrivate;
    case YoutubeProblem::quota: return LinkProblem::youtubeQuota;
    case YoutubeProblem::busy: return LinkProblem::youtubeBusy;
    case YoutubeProblem::unreachable: return LinkProblem::youtubeUnreachable;
    case YoutubeProblem::failed: return LinkProblem::youtubeFailed;
  }
  return LinkProblem::youtubeFailed;
}

LinkFetch failed(LinkProblem problem) { return LinkFetch{std::nullopt, problem, {}}; }

CatalogueMatch matchOf(const DeezerTrack& track) {
  return CatalogueMatch{track.id, track.title, track.artist, track.preview, track.art, track.isrc, track.durationMs};
}

}  // namespace

ImportedSong songFromDeezer(const DeezerTrack& track, const CatalogueAddresses& addresses) {
  ImportedSong song;
  song.title = track.title;
  song.artist = track.artist;
  song.album = track.album;
  song.durationMs = track.durationMs;
  song.isrc = track.isrc;
  song.source = ImportSource::deezer;
  song.sourceId = QString::number(track.id);
  song.url = addresses.trackPage(track.id).toString();
  return song;
}

MissingSongMap withDeezerMatches(const MissingSongMap& missing, const QHash<QString, CatalogueMatch>& matches) {
  if (matches.isEmpty()) return missing;
  MissingSongMap attached;
  attached.reserve(missing.size());
  for (const auto& [id, song] : missing) {
    const auto match = matches.constFind(song.sourceId);
    if (song.source == ImportSource::deezer && !song.deezer && match != matches.cend()) {
      MissingSong copy = song;
      copy.deezer = *match;
      attached.append({id, std::move(copy)});
    } else {
      attached.append({id, song});
    }
  }
  return attached;
}

LinkImporter::LinkImporter(LinkReaders readers) : readers_(std::move(readers)) {}
LinkImporter::~LinkImporter() = default;

void LinkImporter::close() {
  if (readers_.deezer) readers_.deezer->close();
  if (readers_.youtube) readers_.youtube->close();
}

QCoro::Task<LinkFetch> LinkImporter::fetch(PlaylistLink link) {
  LinkFetch result;
  switch (link.service) {
    case LinkService::deezer: result = co_await fromDeezer(link); break;
    case LinkService::youtube:
    case LinkService::youtubeMusic: result = co_await fromYoutube(link); break;
    case LinkService::spotify: result = co_await fromSpotify(link); break;
  }
  if (result.playlist && result.playlist->songs.isEmpty()) co_return failed(LinkProblem::empty);
  co_return result;
}

QCoro::Task<LinkFetch> LinkImporter::fromDeezer(PlaylistLink link) {
  if (!readers_.deezer) co_return failed(LinkProblem::deezerUnreachable);
  DeezerApi& api = *readers_.deezer;
  if (link.kind == LinkKind::shortLink) {
    const ShortLinkResult resolved = co_await api.resolveShortLink(link.shortUri.value_or(QUrl()));
    if (!resolved.reached) co_return failed(LinkProblem::deezerUnreachable);
    const auto target = resolved.to ? PlaylistLink::parse(resolved.to->toString()) : std::nullopt;
    if (!target || target->service != LinkService::deezer || target->kind == LinkKind::shortLink)
      co_return failed(LinkProblem::deezerNotFound);
    link = *target;
  }
  bool isNumber = false;
  const qint64 id = link.id.toLongLong(&isNumber);
  if (!isNumber) co_return failed(LinkProblem::deezerNotFound);

  const DeezerPlaylistRead read = link.kind == LinkKind::album ? co_await api.readAlbum(id) : co_await api.readPlaylist(id);
  if (read.failure) co_return failed(problemOf(*read.failure));

  LinkFetch result;
  ImportedPlaylist playlist;
  playlist.name = read.title;
  for (const DeezerTrack& track : read.tracks) {
    playlist.songs.append(songFromDeezer(track, api.options().addresses));
    if (!track.preview.isEmpty()) result.matches.insert(QString::number(track.id), matchOf(track));
  }
  playlist.rows = std::max(int(playlist.songs.size()), read.trackCount);
  result.playlist = std::move(playlist);
  co_return result;
}

QCoro::Task<LinkFetch> LinkImporter::fromYoutube(PlaylistLink link) {
  if (!readers_.youtube) co_return failed(LinkProblem::youtubeUnavailable);
  auto read = co_await readers_.youtube->playlist(link.id, link.service == LinkService::youtubeMusic);
  if (!read) co_return failed(problemOf(read.error().problem));
  co_return LinkFetch{std::move(*read), std::nullopt, {}};
}

QCoro::Task<LinkFetch> LinkImporter::fromSpotify(PlaylistLink link) {
  if (!readers_.canReadSpotify || !readers_.canReadSpotify() || !readers_.spotifyTracks)
    co_return failed(LinkProblem::spotifyUseFile);
  ApiFailure failure;
  const auto tracks = co_await readers_.spotifyTracks(link.id, failure);
  if (!tracks) co_return failed(failure.status == 429 ? LinkProblem::spotifyBusy : LinkProblem::spotifyFailed);
  ImportedPlaylist playlist;
  playlist.name = readers_.spotifyName ? readers_.spotifyName(link.id) : QString();
  for (const SpotifyPlaylistTrack& track : *tracks) {
    ImportedSong song;
    song.title = track.title;
    song.artist = track.artists.join(u", "_s);
    song.album = track.album;
    song.durationMs = track.durationMs;
    song.isrc = track.isrc;
    song.source = ImportSource::spotify;
    song.sourceId = track.id;
    song.url = u"https://open.spotify.com/track/"_s + track.id;
    playlist.songs.append(std::move(song));
  }
  playlist.rows = int(playlist.songs.size());
  co_return LinkFetch{std::move(playlist), std::nullopt, {}};
}

std::unique_ptr<LinkImporter> defaultLinkImporter(const LinkAddresses& addresses) {
  LinkReaders readers;
  DeezerApi::Options catalogue;
  catalogue.addresses = addresses.catalogue;
  readers.deezer = std::make_unique<DeezerApi>(catalogue);
  YoutubeImportClient::Options video;
  video.functionsBase = addresses.functionsBase;
  readers.youtube = std::make_unique<YoutubeImportClient>(video);
  readers.canReadSpotify = [] { return false; };
  return std::make_unique<LinkImporter>(std::move(readers));
}

LinkImporterMaker& linkImporterFor() {
  static LinkImporterMaker maker = [] { return defaultLinkImporter(); };
  return maker;
}

}  // namespace pylo
