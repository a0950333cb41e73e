#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_track.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace pylo {

class CompanionProxy;
struct ServicesFile;
class TimerSource;

// Where the music catalogue lives. Tests point it at a fake on 127.0.0.1.
struct CatalogueAddresses {
  QUrl api{QStringLiteral("https://api.deezer.com")};
  QString siteDomain = QStringLiteral("deezer.com");
  QString pictureDomain = QStringLiteral("dzcdn.net");

  // The catalogue's web page of a track: https on the site's www host.
  QUrl trackPage(qint64 id) const;
  bool isSiteHost(const QString& host) const;
  // Cover images come from the catalogue's own image and web hosts over https, or from the
  // API's own address (a fake in tests).
  bool isImageAddress(const QUrl& address) const;
};

// One search hit as the cover fetcher reads it.
struct CoverHit {
  QString album;
  QString artist;
  QString title;
  QString cover;  // the album's large cover address; may be empty
};

enum class DeezerFailure { unreachable, notFound, busy };

// Collects why the requests of one piece of work came back empty: once busy stays busy,
// otherwise the latest failure holds. Each caller owns its note, so notes never mix.
struct DeezerFailureNote {
  std::optional<DeezerFailure> failure;
  void add(DeezerFailure kind) {
    if (failure != DeezerFailure::busy) failure = kind;
  }
};

// What the catalogue gave for an album page: the album and its tracks, each carrying the
// album's title and cover when it has none of its own.
struct DeezerAlbumRead {
  std::optional<DeezerAlbum> album;
  QList<DeezerTrack> tracks;
};

// One page of a playlist's tracks.
struct DeezerPage {
  QList<DeezerTrack> tracks;
  int rawCount = 0;  // items of the page before reading
  std::optional<DeezerFailure> failure;
};

// A playlist or an album read whole; no failure means it was read.
struct DeezerPlaylistRead {
  QString title;
  int trackCount = 0;  // as the catalogue announces it
  QList<DeezerTrack> tracks;
  QString checksum;
  int rawCount = 0;
  std::optional<DeezerFailure> failure;
};

// Where a short link leads: `reached` false when the catalogue could not be asked; `to` only
// when it leads to an https page of the catalogue's site.
struct ShortLinkResult {
  bool reached = false;
  std::optional<QUrl> to;
};

struct DeezerApiOptions {
  CatalogueAddresses addresses;
  std::chrono::milliseconds requestLimit{12000};
  std::chrono::milliseconds shortLinkLimit{12000};
  std::chrono::milliseconds proxiedShortLinkLimit{15000};
  std::chrono::milliseconds pageGap{150};
  // Routes through the product's web host; every request goes straight when none is given.
  CompanionProxy* proxy = nullptr;
  TimerSource* timers = nullptr;
};

// The public music catalogue's web API. Failures come back as values, never as errors; the
// client holds no state besides its HTTP client, so any number of tasks may share it.
class DeezerApi {
 public:
  using Options = DeezerApiOptions;

  static constexpr int kPageSize = 100;
  static constexpr int kMaxTracks = 10000;

  // Over `network` when given (it must outlive the client), else over a client of its own.
  explicit DeezerApi(Options options = {}, QNetworkAccessManager* network = nullptr);
  ~DeezerApi();
  DeezerApi(const DeezerApi&) = delete;
  DeezerApi& operator=(const DeezerApi&) = delete;

  const Options& options() const { return options_; }

  // Reads that give a record or a list take an optional note that records their failures. A
  // non-positive id gives nothing without a request.
  QCoro::Task<std::optional<DeezerTrack>> track(qint64 id, DeezerFailureNote* note = nullptr);
  QCoro::Task<QList<DeezerTrack>> chartTracks(DeezerFailureNote* note = nullptr);
  QCoro::Task<QList<DeezerArtist>> chartArtists(DeezerFailureNote* note = nullptr);
  QCoro::Task<QList<DeezerAlbum>> chartAlbums(DeezerFailureNote* note = nullptr);
  QCoro::Task<std::optional<DeezerArtist>> artist(qint64 id, DeezerFailureNote* note = nullptr);
  QCoro::Task<QList<DeezerTrack>> artistTop(qint64 id, int limit = 20, DeezerFailureNote* note = nullptr);
  QCoro::Task<QList<DeezerAlbum>> artistAlbums(qint64 id, DeezerFailureNote* note = nullptr);
  QCoro::Task<QList<DeezerArtist>> artistRelated(qint64 id, int limit = 10, DeezerFailureNote* note = nullptr);
  QCoro::Task<DeezerAlbumRead> album(qint64 id, DeezerFailureNote* note = nullptr);
  // None when the request failed; an empty list when the answer holds no tracks.
  QCoro::Task<std::optional<QList<DeezerTrack>>> searchTracks(QString query, int limit = 15,
                                                              DeezerFailureNote* note = nullptr);
  // The one artist that best matches the query (the request asks for one).
  QCoro::Task<QList<DeezerArtist>> searchArtists(QString query, DeezerFailureNote* note = nullptr);
  QCoro::Task<DeezerPlaylistRead> playlist(qint64 id);
  QCoro::Task<DeezerPage> playlistTracks(qint64 id, int index);
  // Every track of a playlist, pages apart by `pageGap`, at most 10 000.
  QCoro::Task<DeezerPlaylistRead> readPlaylist(qint64 id);
  QCoro::Task<DeezerPlaylistRead> readAlbum(qint64 id);
  QCoro::Task<ShortLinkResult> resolveShortLink(QUrl link);
  // Eight hits of a search; none when the request failed.
  QCoro::Task<std::optional<QList<CoverHit>>> searchCovers(QString query);
  // An image of 512 bytes to 4 MiB from the catalogue's hosts; none otherwise.
  QCoro::Task<std::optional<QByteArray>> imageBytes(QUrl address);

  // Ends the HTTP client's connections; requests after it fail as unreachable.
  void close();

 private:
  // An answer as it came: no status when none came.
  struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray location;
    QString error;
  };
  struct Fetched {
    std::optional<DeezerFailure> failure;
    std::optional<boost::json::value> json;
  };

  QCoro::Task<Answer> send(QUrl url, QMap<QString, QString> headers, std::chrono::milliseconds limit,
                           bool followRedirects, bool asText = true);
  QCoro::Task<Fetched> fetch(QString pathAndQuery, DeezerFailureNote* note = nullptr);
  QCoro::Task<Fetched> fetchOnce(QString pathAndQuery);
  QCoro::Task<std::optional<boost::json::value>> get(QString pathAndQuery, DeezerFailureNote* note);
  template <typename Record>
  QCoro::Task<QList<Record>> listOf(QString pathAndQuery, DeezerFailureNote* note);
  QCoro::Task<ShortLinkResult> resolveThrough(QUrl url, QMap<QString, QString> headers);

  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  // The requests under way, which closing ends at once so that no read waits forever.
  QSet<QNetworkReply*> pending_;
  bool closed_ = false;
};

QString deezerFailureName(DeezerFailure failure);

// The catalogue at the services file's "catalogue" address, else at its own.
DeezerApiOptions catalogueOptions(const ServicesFile& services);

}  // namespace pylo
