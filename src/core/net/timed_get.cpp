#include "core/net/timed_get.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include <qcoro/qcoronetworkreply.h>

namespace pylo {

using namespace Qt::StringLiterals;

QCoro::Task<TimedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                  std::chrono::milliseconds limit) {
  return sendWithin(network, std::move(request), QByteArrayLiteral("GET"), {}, limit);
}

QCoro::Task<TimedReply> sendWithin(QNetworkAccessManager& network, QNetworkRequest request, QByteArray verb,
                                   QByteArray body, std::chrono::milliseconds limit) {
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  std::unique_ptr<QNetworkReply> reply(verb == "GET" ? network.get(request)
                                                     : network.sendCustomRequest(request, verb, body));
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

}  // namespace pylo
