#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/podcasts/feed_parser.h"

class QNetworkAccessManager;

namespace pylo {

// One fetch of a feed: the parsed feed, a not-modified answer, or a failure in words.
struct FeedFetch {
  std::optional<ParsedFeed> feed;
  bool notModified = false;
  QString etag;
  QString lastModified;
  QString error;             // in the current language; empty on success and on 304
  bool unreachable = false;  // the feed was out of reach (no answer, a broken transfer)
};

struct PodcastRssOptions {
  std::chrono::milliseconds answerLimit{20000};
  qint64 maxBytes = 12582912;  // 12 MiB
  // Named as the contact of our requests.
  QString siteAddress = QStringLiteral("https://pylo.org");
};

// "Pylo/<version> (+<site>)"; without a version "Pylo (+<site>)".
QString podcastUserAgent(const QString& version, const QString& siteAddress);

// Fetches podcast feeds with their stored validators. Never throws: every outcome is a
// FeedFetch. Decoding and parsing run in a worker.
class PodcastRss {
 public:
  using Options = PodcastRssOptions;

  explicit PodcastRss(Options options = {}, QNetworkAccessManager* network = nullptr);
  ~PodcastRss();
  PodcastRss(const PodcastRss&) = delete;
  PodcastRss& operator=(const PodcastRss&) = delete;

  QCoro::Task<FeedFetch> fetch(QString feedUrl, std::optional<std::chrono::milliseconds> answerLimit = std::nullopt,
                               QString etag = {}, QString lastModified = {});
  QString userAgent() const;
  QNetworkAccessManager& network() { return *network_; }

 private:
  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
};

// An absolute http or https address with a host.
bool isWebAddress(const QUrl& url);

}  // namespace pylo
