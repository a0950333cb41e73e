#include "data/cloud/device_rows.h"

#include <memory>

namespace pylo {
namespace {

std::optional<CloudError> failureOf(const Expected<void, CloudError>& done) {
  if (done) return std::nullopt;
  return done.error();
}

}  // namespace

QString DeviceRows::collection(const QString& uid) {
  return QStringLiteral("users/") + uid + QStringLiteral("/devices");
}

QString DeviceRows::path(const QString& uid, const QString& deviceId) {
  return collection(uid) + QLatin1Char('/') + deviceId;
}

QCoro::Task<std::optional<CloudError>> DeviceRows::write(QString uid, QString deviceId, CloudFields fields) {
  co_return failureOf(co_await db_->merge(path(uid, deviceId), std::move(fields)));
}

QCoro::Task<std::optional<CloudError>> DeviceRows::update(QString uid, QString deviceId, CloudFields fields) {
  co_return failureOf(co_await db_->update(path(uid, deviceId), std::move(fields)));
}

QCoro::Task<std::optional<CloudError>> DeviceRows::remove(QString uid, QString deviceId) {
  co_return failureOf(co_await db_->remove(path(uid, deviceId)));
}

CancelSubscription DeviceRows::watch(const QString& uid, OnStreamEvent<QList<CloudDoc>> onRows, OnStreamError onError) {
  std::shared_ptr<CloudListener> listener = db_->listen(CloudQuery::of(collection(uid)));
  QObject::connect(listener.get(), &CloudListener::snapshot, listener.get(),
                   [onRows = std::move(onRows)](const QList<CloudDoc>& docs) { onRows(docs); });
  QObject::connect(listener.get(), &CloudListener::failed, listener.get(),
                   [onError = std::move(onError)](const CloudError& error) { onError(errorShape(error)); });
  return [listener]() mutable { listener.reset(); };
}

}  // namespace pylo
