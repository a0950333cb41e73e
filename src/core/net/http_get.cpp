#include "core/net/http_get.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QMetaEnum>
#include <memory>

#include <qcoro/qcoronetworkreply.h>

namespace pylo {

namespace {
HttpGetError networkError(const QNetworkReply& reply) {
  const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
  return {HttpGetFailure::network, 0, name ? QString::fromLatin1(name) : QStringLiteral("network error")};
}
}  // namespace

QCoro::Task<Expected<QByteArray, HttpGetError>> httpGet(QUrl url, HttpGetLimits limits) {
  QNetworkAccessManager client;
  QNetworkRequest request(url);
  request.setTransferTimeout(int(limits.timeout.count()));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  std::unique_ptr<QNetworkReply> reply(client.get(request));
  bool oversized = false;
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                   [&oversized, raw = reply.get(), max = limits.maxBytes](qint64 received, qint64 total) {
                     if (received <= max && total <= max) return;
                     oversized = true;
                     raw->abort();
                   });
  QNetworkReply* finished = reply.get();
  co_await finished;

  if (oversized) co_return Unexpected{HttpGetError{HttpGetFailure::tooLarge, 0, QStringLiteral("body too large")}};
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 0) {
    co_return Unexpected{networkError(*reply)};
  }
  if (status != 200) {
    co_return Unexpected{HttpGetError{HttpGetFailure::status, status, QStringLiteral("HTTP ") + QString::number(status)}};
  }
  QByteArray body = reply->readAll();
  if (body.size() > limits.maxBytes) {
    co_return Unexpected{HttpGetError{HttpGetFailure::tooLarge, 0, QStringLiteral("body too large")}};
  }
  if (reply->error() != QNetworkReply::NoError) {
    co_return Unexpected{networkError(*reply)};
  }
  co_return body;
}

}  // namespace pylo
