#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_track.h"

class QNetworkAccessManager;

namespace pylo {

class CompanionProxy;
class TimerSource;

// Where the music catalogue lives. Tests point it at a fake on 127.0.0.1.
struct CatalogueAddresses {
  QUrl api{QStringLiteral("https://api.deezer.com")};
  QString siteDomain = QStringLiteral("deezer.com");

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

  QCoro::Task<std::optional<DeezerTrack>> track(qint64 id);
  // None when the request failed; an empty list when the answer holds no tracks.
  QCoro::Task<std::optional<QList<DeezerTrack>>> searchTracks(QString query, int limit = 15);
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
  QCoro::Task<Fetched> fetch(QString pathAndQuery);
  QCoro::Task<std::optional<boost::json::value>> get(QString pathAndQuery);
  QCoro::Task<ShortLinkResult> resolveThrough(QUrl url, QMap<QString, QString> headers);

  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  bool closed_ = false;
};

QString deezerFailureName(DeezerFailure failure);

}  // namespace pylo
