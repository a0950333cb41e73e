#include "data/cloud/cloud_http.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <utility>

#include "core/net/timed_get.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

CloudFailure failureOfHttp(int status) {
  switch (status) {
    case 400: return CloudFailure::invalidArgument;
    case 401: return CloudFailure::unauthenticated;
    case 403: return CloudFailure::permissionDenied;
    case 404: return CloudFailure::notFound;
    case 409: return CloudFailure::aborted;
    case 412: return CloudFailure::failedPrecondition;
    case 429: return CloudFailure::resourceExhausted;
    case 504: return CloudFailure::timedOut;
    default: return status >= 500 ? CloudFailure::unavailable : CloudFailure::internal;
  }
}

// The first word of a service message: the accounts service puts its code there, followed by
// prose that may quote the request.
QString codeOf(const QString& message) { return message.section(u' ', 0, 0).left(64); }

}  // namespace

CloudRefusal refusalOf(int httpStatus, const QByteArray& body) {
  const QJsonObject error = QJsonDocument::fromJson(body).object().value(u"error"_s).toObject();
  return {httpStatus, error.value(u"status"_s).toString(), error.value(u"message"_s).toString()};
}

CloudFailure failureOfRefusal(const CloudRefusal& refusal) {
  static const QList<std::pair<QString, CloudFailure>> kinds = {
      {u"PERMISSION_DENIED"_s, CloudFailure::permissionDenied},
      {u"UNAUTHENTICATED"_s, CloudFailure::unauthenticated},
      {u"NOT_FOUND"_s, CloudFailure::notFound},
      {u"ALREADY_EXISTS"_s, CloudFailure::alreadyExists},
      {u"ABORTED"_s, CloudFailure::aborted},
      {u"FAILED_PRECONDITION"_s, CloudFailure::failedPrecondition},
      {u"INVALID_ARGUMENT"_s, CloudFailure::invalidArgument},
      {u"RESOURCE_EXHAUSTED"_s, CloudFailure::resourceExhausted},
      {u"UNAVAILABLE"_s, CloudFailure::unavailable},
      {u"DEADLINE_EXCEEDED"_s, CloudFailure::timedOut},
  };
  for (const auto& [status, kind] : kinds)
    if (refusal.status == status) return kind;
  return failureOfHttp(refusal.httpStatus);
}

QCoro::Task<Expected<QByteArray, CloudError>> sendCloudCallForBytes(QNetworkAccessManager& network, CloudCall call,
                                                                    RefusalKind classify) {
  QNetworkRequest request(call.url);
  if (!call.body.isEmpty() || call.verb != "GET")
    request.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(call.contentType));
  if (!call.bearer.isEmpty()) request.setRawHeader("Authorization", call.authScheme + ' ' + call.bearer.toUtf8());
  if (!call.apiKey.isEmpty()) request.setRawHeader("X-Goog-Api-Key", call.apiKey.toUtf8());
  TimedReply reply = co_await sendWithin(network, request, call.limit, TimedSend{call.verb, call.body});
  if (reply.timedOut) co_return Unexpected{CloudError{CloudFailure::timedOut, u"no answer in time"_s}};
  if (reply.status == 0) co_return Unexpected{CloudError{CloudFailure::network, reply.error}};
  if (reply.status < 200 || reply.status > 299) {
    const CloudRefusal refusal = refusalOf(reply.status, reply.body);
    QString shape = u"HTTP "_s + QString::number(reply.status);
    if (!refusal.status.isEmpty()) shape += u' ' + refusal.status;
    if (!refusal.message.isEmpty()) shape += u' ' + codeOf(refusal.message);
    co_return Unexpected{CloudError{classify(refusal), shape}};
  }
  co_return std::move(reply.body);
}

QCoro::Task<Expected<QJsonDocument, CloudError>> sendCloudCall(QNetworkAccessManager& network, CloudCall call,
                                                               RefusalKind classify) {
  const auto bytes = co_await sendCloudCallForBytes(network, std::move(call), classify);
  if (!bytes) co_return Unexpected{bytes.error()};
  if (bytes->trimmed().isEmpty()) co_return QJsonDocument();
  QJsonParseError parseError;
  QJsonDocument answer = QJsonDocument::fromJson(*bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError)
    co_return Unexpected{CloudError{CloudFailure::internal, u"unreadable answer: "_s + parseError.errorString()}};
  co_return answer;
}

}  // namespace pylo
