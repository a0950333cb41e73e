#pragma once

#include <QList>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/retry_watch.h"
#include "data/cloud/cloud_db.h"

namespace pylo {

// The account's device rows, users/{uid}/devices/{deviceId}: one per running copy.
class DeviceRows {
 public:
  explicit DeviceRows(CloudDb& db) : db_(&db) {}

  static QString collection(const QString& uid);
  static QString path(const QString& uid, const QString& deviceId);

  // Set-and-merge: fields written by others (the command) survive.
  QCoro::Task<std::optional<CloudError>> write(QString uid, QString deviceId, CloudFields fields);
  // Fails on a missing row, so a command never makes one.
  QCoro::Task<std::optional<CloudError>> update(QString uid, QString deviceId, CloudFields fields);
  QCoro::Task<std::optional<CloudError>> remove(QString uid, QString deviceId);
  // Every snapshot of the whole collection, in the database's order.
  CancelSubscription watch(const QString& uid, OnStreamEvent<QList<CloudDoc>> onRows, OnStreamError onError);

 private:
  CloudDb* db_;
};

}  // namespace pylo
