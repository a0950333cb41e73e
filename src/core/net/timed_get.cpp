#include "core/net/timed_get.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include <qcoro/qcoronetworkreply.h>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<TimedReply> answerWithin(std::unique_ptr<QNetworkReply> reply, std::chrono::milliseconds limit) {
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

}  // namespace

QCoro::Task<TimedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                  std::chrono::milliseconds limit) {
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  co_return co_await answerWithin(std::unique_ptr<QNetworkReply>(network.get(request)), limit);
}

QCoro::Task<TimedReply> postWithin(QNetworkAccessManager& network, QNetworkRequest request, QByteArray body,
                                   std::chrono::milliseconds limit) {
  // A redirected POST would lose its body or be replayed as a GET: none is followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  co_return co_await answerWithin(std::unique_ptr<QNetworkReply>(network.post(request, body)), limit);
}

}  // namespace pylo
