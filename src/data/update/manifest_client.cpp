#include "data/update/manifest_client.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

QCoro::Task<Expected<SiteAnswer, SiteError>> getFromSite(QUrl address, std::chrono::milliseconds limit,
                                                         TimerSource& timers) {
  QNetworkAccessManager network;
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  const std::unique_ptr<QNetworkReply> reply(network.get(request));
  Completion<bool> finished;  // true: the limit came first
  QObject::connect(reply.get(), &QNetworkReply::finished, reply.get(), [finished]() mutable { finished.complete(false); });
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                   [raw = reply.get()](qint64 received, qint64 total) {
                     if (received > kLongestManifest || total > kLongestManifest) raw->abort();
                   });
  const std::unique_ptr<PendingTimer> timer = timers.start(limit, [finished]() mutable { finished.complete(true); });
  if (co_await finished) {
    reply->abort();
    co_return Unexpected{SiteError{SiteFailure::timedOut, QStringLiteral("timed out")}};
  }
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {
    if (reply->error() == QNetworkReply::TimeoutError)
      co_return Unexpected{SiteError{SiteFailure::timedOut, QStringLiteral("timed out")}};
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    co_return Unexpected{SiteError{SiteFailure::offline, name ? QString::fromLatin1(name) : QStringLiteral("network error")}};
  }
  co_return SiteAnswer{status.toInt(), reply->rawHeader("content-type"), reply->readAll()};
}

}  // namespace pylo
