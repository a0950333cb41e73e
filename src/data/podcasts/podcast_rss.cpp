#include "data/podcasts/podcast_rss.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include "core/async/workers.h"
#include "core/net/http_stream.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "data/podcasts/feed_body.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

FeedFetch failure(const QString& error, bool unreachable = false) {
  FeedFetch fetch;
  fetch.error = error;
  fetch.unreachable = unreachable;
  return fetch;
}

}  // namespace

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}

QString podcastUserAgent(const QString& version, const QString& siteAddress) {
  const QString name = version.isEmpty() ? u"Pylo"_s : u"Pylo/"_s + version;
  return name + u" (+"_s + siteAddress + u')';
}

PodcastRss::PodcastRss(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()) {}

PodcastRss::~PodcastRss() = default;

QString PodcastRss::userAgent() const {
  return podcastUserAgent(QCoreApplication::applicationVersion(), options_.siteAddress);
}

QCoro::Task<FeedFetch> PodcastRss::fetch(QString feedUrl, std::optional<std::chrono::milliseconds> answerLimit,
                                         QString etag, QString lastModified) {
  const QUrl url(feedUrl, QUrl::StrictMode);
  if (!isWebAddress(url)) co_return failure(appWords()->awNotAFeedUrl);

  QNetworkRequest request(url);
  request.setRawHeader("User-Agent", userAgent().toUtf8());
  request.setRawHeader("Accept", "application/rss+xml, application/xml, text/xml, */*");
  if (!etag.isEmpty()) request.setRawHeader("If-None-Match", etag.toUtf8());
  if (!lastModified.isEmpty()) request.setRawHeader("If-Modified-Since", lastModified.toUtf8());
  // The body is read as it comes; a compressed body would hide its size from the caps.
  request.setRawHeader("Accept-Encoding", "identity");

  const std::chrono::milliseconds limit = answerLimit.value_or(options_.answerLimit);
  const qint64 maxBytes = options_.maxBytes;
  QByteArray body;
  bool tooLarge = false;
  QString contentType;
  QString answerEtag;
  QString answerModified;
  const StreamEnd end = co_await streamGet(
      *network_, request, {limit, limit},
      [&](const QNetworkReply& reply) {
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) return false;
        const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes) {
          tooLarge = true;
          return false;
        }
        contentType = QString::fromLatin1(reply.rawHeader("Content-Type"));
        answerEtag = QString::fromLatin1(reply.rawHeader("ETag"));
        answerModified = QString::fromLatin1(reply.rawHeader("Last-Modified"));
        return true;
      },
      [&](const QByteArray& piece) {
        if (body.size() + piece.size() > maxBytes) {
          tooLarge = true;
          return false;
        }
        body += piece;
        return true;
      });

  if (end.kind == StreamEnd::Kind::noAnswer || end.kind == StreamEnd::Kind::stalled) {
    co_return failure(appWords()->awFeedUnreachable, true);
  }
  if (end.status == 304) {
    FeedFetch fetch;
    fetch.notModified = true;
    fetch.etag = etag;
    fetch.lastModified = lastModified;
    co_return fetch;
  }
  if (end.status != 200) co_return failure(appLines()->feedAnswered(end.status));
  if (tooLarge) co_return failure(appWords()->awFeedTooLarge);

  const std::optional<QString> type = contentType.isEmpty() ? std::nullopt : std::optional(contentType);
  auto parsed = co_await runOffUi(
      [body = std::move(body), type, feedUrl]() { return parseFeed(decodeBody(body, type), feedUrl); },
      u"feed parse"_s);
  if (!parsed) co_return failure(appWords()->awFeedUnreachable);
  if (!*parsed) co_return failure(appWords()->awNotAFeed);
  FeedFetch fetch;
  fetch.feed = std::move(**parsed);
  fetch.etag = answerEtag;
  fetch.lastModified = answerModified;
  co_return fetch;
}

}  // namespace pylo
