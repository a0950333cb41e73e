#include "data/cloud/storage_rest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_http.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// An object path as the store names objects: no empty segment, no "." or "..", no leading slash.
bool plainObjectPath(const QString& path) {
  if (path.isEmpty() || path.size() > 1024) return false;
  for (const QString& segment : path.split(u'/'))
    if (segment.isEmpty() || segment == u"."_s || segment == u".."_s) return false;
  return true;
}

Unexpected<CloudError> notAnObjectPath() {
  return Unexpected{CloudError{CloudFailure::invalidArgument, u"not an object path"_s}};
}

}  // namespace

StorageRest::StorageRest(CloudOptions options, CloudAuth* auth, QNetworkAccessManager* network)
    : options_(std::move(options)),
      auth_(auth),
      ownNetwork_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : ownNetwork_.get()) {}

StorageRest::~StorageRest() = default;

QByteArray StorageRest::bucketRoot() const {
  QByteArray root = options_.storage.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
  return root + "/v0/b/" + QUrl::toPercentEncoding(options_.storageBucket) + "/o";
}

QUrl StorageRest::objectUrl(const QString& path, const QByteArray& query) const {
  // The whole object path is one segment: its slashes are encoded.
  QByteArray address = bucketRoot() + '/' + QUrl::toPercentEncoding(path);
  if (!query.isEmpty()) address += '?' + query;
  return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QCoro::Task<Expected<QByteArray, CloudError>> StorageRest::send(QByteArray verb, QUrl url, QByteArray body,
                                                               QByteArray contentType) {
  if (!options_.configured() || options_.storageBucket.isEmpty())
    co_return Unexpected{CloudError{CloudFailure::notConfigured, u"no file store"_s}};
  CloudCall call;
  call.verb = std::move(verb);
  call.url = std::move(url);
  call.body = std::move(body);
  if (!contentType.isEmpty()) call.contentType = std::move(contentType);
  call.authScheme = QByteArrayLiteral("Firebase");
  call.limit = options_.callLimit;
  if (auth_ && auth_->currentUser()) {
    auto token = co_await auth_->idToken();
    if (!token) co_return Unexpected{token.error()};
    call.bearer = *token;
  }
  co_return co_await sendCloudCallForBytes(*network_, std::move(call));
}

QCoro::Task<Expected<QJsonObject, CloudError>> StorageRest::metadata(QString path) {
  const auto answer = co_await send("GET", objectUrl(path));
  if (!answer) co_return Unexpected{answer.error()};
  const QJsonObject object = QJsonDocument::fromJson(*answer).object();
  if (object.isEmpty()) co_return Unexpected{CloudError{CloudFailure::internal, u"unreadable object record"_s}};
  co_return object;
}

QCoro::Task<Expected<void, CloudError>> StorageRest::upload(QString path, QByteArray bytes, QString contentType) {
  if (!plainObjectPath(path)) co_return notAnObjectPath();
  const QUrl url = QUrl::fromEncoded(bucketRoot() + "?uploadType=media&name=" + QUrl::toPercentEncoding(path),
                                     QUrl::StrictMode);
  const auto answer = co_await send("POST", url, std::move(bytes),
                                    contentType.isEmpty() ? QByteArrayLiteral("application/octet-stream") : contentType.toUtf8());
  if (!answer) co_return Unexpected{answer.error()};
  co_return {};
}

QCoro::Task<Expected<QByteArray, CloudError>> StorageRest::download(QString path, qint64 maxBytes) {
  if (!plainObjectPath(path)) co_return notAnObjectPath();
  // The record first, so that an object over the caller's limit is never fetched.
  const auto record = co_await metadata(path);
  if (!record) co_return Unexpected{record.error()};
  const qint64 size = record->value(u"size"_s).toVariant().toLongLong();
  if (maxBytes >= 0 && size > maxBytes)
    co_return Unexpected{CloudError{CloudFailure::resourceExhausted, u"the object is larger than allowed"_s}};
  auto bytes = co_await send("GET", objectUrl(path, "alt=media"));
  if (!bytes) co_return Unexpected{bytes.error()};
  if (maxBytes >= 0 && bytes->size() > maxBytes)
    co_return Unexpected{CloudError{CloudFailure::resourceExhausted, u"the object is larger than allowed"_s}};
  co_return std::move(*bytes);
}

QCoro::Task<Expected<CloudListing, CloudError>> StorageRest::list(QString prefix, int pageSize, QString pageToken) {
  QString folder = prefix;
  if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
  if (!folder.isEmpty() && !plainObjectPath(folder.chopped(1))) co_return notAnObjectPath();
  QByteArray query = "delimiter=%2F&prefix=" + QUrl::toPercentEncoding(folder) +
                     "&maxResults=" + QByteArray::number(qBound(1, pageSize, 1000));
  if (!pageToken.isEmpty()) query += "&pageToken=" + QUrl::toPercentEncoding(pageToken);
  const auto answer = co_await send("GET", QUrl::fromEncoded(bucketRoot() + '?' + query, QUrl::StrictMode));
  if (!answer) co_return Unexpected{answer.error()};
  const QJsonObject object = QJsonDocument::fromJson(*answer).object();
  CloudListing listing;
  for (const QJsonValue& item : object.value(u"items"_s).toArray())
    listing.items.append(item.toObject().value(u"name"_s).toString());
  for (const QJsonValue& below : object.value(u"prefixes"_s).toArray()) listing.prefixes.append(below.toString());
  listing.nextPageToken = object.value(u"nextPageToken"_s).toString();
  co_return listing;
}

QCoro::Task<Expected<void, CloudError>> StorageRest::remove(QString path) {
  if (!plainObjectPath(path)) co_return notAnObjectPath();
  const auto answer = co_await send("DELETE", objectUrl(path));
  if (!answer) co_return Unexpected{answer.error()};
  co_return {};
}

QCoro::Task<Expected<QUrl, CloudError>> StorageRest::downloadUrl(QString path) {
  if (!plainObjectPath(path)) co_return notAnObjectPath();
  const auto record = co_await metadata(path);
  if (!record) co_return Unexpected{record.error()};
  const QString token = record->value(u"downloadTokens"_s).toString().section(u',', 0, 0);
  if (token.isEmpty()) co_return Unexpected{CloudError{CloudFailure::notFound, u"the object has no download token"_s}};
  co_return objectUrl(path, "alt=media&token=" + QUrl::toPercentEncoding(token));
}

}  // namespace pylo
