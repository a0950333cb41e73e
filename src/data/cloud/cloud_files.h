#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"

namespace pylo {

struct CloudListing {
  QStringList items;     // object paths
  QStringList prefixes;  // "folders" below the listed one
  QString nextPageToken; // empty on the last page
};

// The cloud file store as every cloud controller sees it. Paths are object paths such as
// "avatars/u1" or "users/u1/songs/k1".
class CloudFiles {
 public:
  virtual ~CloudFiles() = default;
  virtual QCoro::Task<Expected<void, CloudError>> upload(QString path, QByteArray bytes, QString contentType) = 0;
  virtual QCoro::Task<Expected<QByteArray, CloudError>> download(QString path, qint64 maxBytes) = 0;
  virtual QCoro::Task<Expected<CloudListing, CloudError>> list(QString prefix, int pageSize, QString pageToken) = 0;
  virtual QCoro::Task<Expected<void, CloudError>> remove(QString path) = 0;
  virtual QCoro::Task<Expected<QUrl, CloudError>> downloadUrl(QString path) = 0;
};

}  // namespace pylo
