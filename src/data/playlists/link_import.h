#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_api.h"
#include "data/catalogue/youtube_import.h"
#include "domain/library/missing_song.h"
#include "domain/playlists/imported_playlist.h"
#include "domain/playlists/playlist_link.h"

namespace pylo {

// Why a link gave no playlist; each has its own message in the link sheet.
enum class LinkProblem {
  notALink,
  spotifyUseFile,
  spotifyFailed,
  spotifyBusy,
  deezerNotFound,
  deezerBusy,
  deezerUnreachable,
  youtubeSignIn,
  youtubeUnavailable,
  youtubeNotFound,
  youtubePrivate,
  youtubeQuota,
  youtubeBusy,
  youtubeUnreachable,
  youtubeFailed,
  empty,
};

// A playlist of at least one song, or the problem; catalogue reads also carry the preview data
// of their tracks, by catalogue track id in decimal.
struct LinkFetch {
  std::optional<ImportedPlaylist> playlist;
  std::optional<LinkProblem> problem;
  QHash<QString, CatalogueMatch> matches;
};

// Filled by a paged read of the streaming service.
struct ApiFailure {
  int status = 0;  // of a refused request; 429 while the service is rate-limiting
  bool partial = false;
  bool truncated = false;
};

// A track of a streaming-service playlist as its account reads it.
struct SpotifyPlaylistTrack {
  QString id;
  QString title;
  QStringList artists;
  QString album;
  qint64 durationMs = 0;
  QString isrc;
};

struct LinkReaders {
  std::unique_ptr<DeezerApi> deezer;
  std::unique_ptr<YoutubeImportClient> youtube;
  std::function<bool()> canReadSpotify;
  // None when the read failed.
  std::function<QCoro::Task<std::optional<QList<SpotifyPlaylistTrack>>>(QString id, ApiFailure& failure)> spotifyTracks;
  // From the account's cached playlists; empty when not cached.
  std::function<QString(const QString& id)> spotifyName;
};

// Reads the playlist behind a link. Lives as long as the sheet that made it.
class LinkImporter {
 public:
  explicit LinkImporter(LinkReaders readers);
  ~LinkImporter();

  QCoro::Task<LinkFetch> fetch(PlaylistLink link);
  // Ends the HTTP clients; the importer is not used again.
  void close();

 private:
  QCoro::Task<LinkFetch> fromDeezer(PlaylistLink link);
  QCoro::Task<LinkFetch> fromYoutube(PlaylistLink link);
  QCoro::Task<LinkFetch> fromSpotify(PlaylistLink link);

  LinkReaders readers_;
};

ImportedSong songFromDeezer(const DeezerTrack& track, const CatalogueAddresses& addresses = {});
// The plan's placeholders with the catalogue's preview data attached where a catalogue row has
// none yet; the same keys in the same order.
MissingSongMap withDeezerMatches(const MissingSongMap& missing, const QHash<QString, CatalogueMatch>& matches);

// Where the outside services live; the real ones by default.
struct LinkAddresses {
  CatalogueAddresses catalogue;
  std::function<QUrl(const QString& project)> functionsBase;
};

// The importer of the link sheet: the catalogue, the video site through the cloud back end
// (which this build lacks, so its reads end signed out) and no streaming-service account.
std::unique_ptr<LinkImporter> defaultLinkImporter(const LinkAddresses& addresses = {});

// Makes the link sheet's importer; replaced as a whole by tests.
using LinkImporterMaker = std::function<std::unique_ptr<LinkImporter>()>;
LinkImporterMaker& linkImporterFor();

}  // namespace pylo
