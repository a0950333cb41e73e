#include "core/net/timed_get.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <memory>

#include <qcoro/qcoronetworkreply.h>

namespace pylo {

using namespace Qt::StringLiterals;

QCoro::Task<TimedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                  std::chrono::milliseconds limit) {
  return sendWithin(network, std::move(request), limit, {});
}

QCoro::Task<TimedReply> sendWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                   std::chrono::milliseconds limit, TimedSend how) {
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       how.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                           : QNetworkRequest::ManualRedirectPolicy);
  std::unique_ptr<QNetworkReply> reply(how.verb == "GET" ? network.get(request)
                                                         : network.sendCustomRequest(request, how.verb, how.body));
  QNetworkReply* raw = reply.get();
  bool timedOut = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, raw, [raw, &timedOut] {
    timedOut = true;
    raw->abort();
  });
  timer.start(limit);
  co_await raw;
  timer.stop();
  TimedReply out;
  if (timedOut) {
    out.error = u"timed out"_s;
    out.timedOut = true;
    co_return out;
  }
  out.status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (out.status == 0 || (out.status == 200 && raw->error() != QNetworkReply::NoError)) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(raw->error());
    out.error = name ? QString::fromLatin1(name) : u"network error"_s;
    out.tlsFailed = raw->error() == QNetworkReply::SslHandshakeFailedError;
    out.status = 0;
    co_return out;
  }
  out.body = raw->readAll();
  co_return out;
}

void abortOpenReplies(QNetworkAccessManager& network) { abortReplies(network.findChildren<QNetworkReply*>()); }

void abortReplies(const QList<QNetworkReply*>& open) {
  // Ending one may delete another (its waiter goes on), so each is looked at through a guard.
  const QList<QPointer<QNetworkReply>> replies(open.begin(), open.end());
  for (const QPointer<QNetworkReply>& reply : replies)
    if (reply && reply->isRunning()) reply->abort();
}

}  // namespace pylo
