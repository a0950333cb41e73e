#include "data/cloud/functions_rest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_http.h"

namespace pylo {

using namespace Qt::StringLiterals;

FunctionsRest::FunctionsRest(CloudOptions options, CloudAuth* auth, QNetworkAccessManager* network)
    : options_(std::move(options)),
      auth_(auth),
      ownNetwork_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : ownNetwork_.get()) {}

FunctionsRest::~FunctionsRest() = default;

QUrl FunctionsRest::endpoint(const QString& name) const {
  QUrl url = options_.functions.isEmpty()
                 ? QUrl(u"https://"_s + options_.functionsRegion + u'-' + options_.projectId + u".cloudfunctions.net"_s)
                 : options_.functions;
  url.setPath(url.path() + u'/' + name);
  return url;
}

QCoro::Task<Expected<QJsonValue, CloudError>> FunctionsRest::call(QString name, QJsonValue data,
                                                                  std::chrono::milliseconds limit) {
  if (!options_.configured()) co_return Unexpected{CloudError{CloudFailure::notConfigured, u"no cloud project"_s}};
  static const QRegularExpression plainName(u"^[A-Za-z][A-Za-z0-9_-]*$"_s);
  if (!plainName.match(name).hasMatch())
    co_return Unexpected{CloudError{CloudFailure::invalidArgument, u"not a function name"_s}};
  if (!auth_ || !auth_->currentUser()) co_return Unexpected{CloudError{CloudFailure::signedOut, u"nobody is signed in"_s}};
  auto token = co_await auth_->idToken();
  if (!token) co_return Unexpected{token.error()};
  CloudCall request;
  request.url = endpoint(name);
  request.bearer = *token;
  request.limit = limit.count() > 0 ? limit : options_.callLimit;
  request.body = QJsonDocument(QJsonObject{{u"data"_s, data}}).toJson(QJsonDocument::Compact);
  auto answer = co_await sendCloudCall(*network_, std::move(request));
  if (!answer) co_return Unexpected{answer.error()};
  const QJsonObject body = answer->object();
  if (!body.contains(u"result"_s)) co_return Unexpected{CloudError{CloudFailure::internal, u"no result"_s}};
  co_return body.value(u"result"_s);
}

}  // namespace pylo
