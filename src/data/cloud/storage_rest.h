#pragma once

#include <memory>

#include "data/cloud/cloud_files.h"
#include "data/cloud/cloud_options.h"

class QNetworkAccessManager;

namespace pylo {

class CloudAuth;

// The file store over its REST API ("/v0/b/<bucket>/o/…"), as the signed-in user of `auth`.
class StorageRest final : public CloudFiles {
 public:
  StorageRest(CloudOptions options, CloudAuth* auth, QNetworkAccessManager* network = nullptr);
  ~StorageRest() override;

  QCoro::Task<Expected<void, CloudError>> upload(QString path, QByteArray bytes, QString contentType) override;
  QCoro::Task<Expected<QByteArray, CloudError>> download(QString path, qint64 maxBytes) override;
  QCoro::Task<Expected<CloudListing, CloudError>> list(QString prefix, int pageSize, QString pageToken) override;
  QCoro::Task<Expected<void, CloudError>> remove(QString path) override;
  QCoro::Task<Expected<QUrl, CloudError>> downloadUrl(QString path) override;

 private:
  QByteArray bucketRoot() const;
  QUrl objectUrl(const QString& path, const QByteArray& query = {}) const;
  QCoro::Task<Expected<QByteArray, CloudError>> send(QByteArray verb, QUrl url, QByteArray body = {},
                                                     QByteArray contentType = {});
  QCoro::Task<Expected<QJsonObject, CloudError>> metadata(QString path);

  CloudOptions options_;
  CloudAuth* auth_;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QNetworkAccessManager* network_;
};

}  // namespace pylo
