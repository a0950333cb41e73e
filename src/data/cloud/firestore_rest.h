#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "data/cloud/cloud_db.h"
#include "data/cloud/cloud_options.h"

class QNetworkAccessManager;

namespace pylo {

class CloudAuth;

// The document database over the REST API, as the signed-in user of `auth` (anonymous while
// nobody is, or without `auth`).
class FirestoreRest final : public CloudDb {
 public:
  FirestoreRest(CloudOptions options, CloudAuth* auth, QNetworkAccessManager* network = nullptr);
  ~FirestoreRest() override;

  QCoro::Task<Expected<CloudDoc, CloudError>> get(QString path) override;
  QCoro::Task<Expected<QList<CloudDoc>, CloudError>> query(CloudQuery query) override;
  QCoro::Task<Expected<qint64, CloudError>> count(CloudQuery query) override;
  QCoro::Task<Expected<void, CloudError>> commit(QList<CloudWrite> writes) override;
  QCoro::Task<Expected<void, CloudError>> runTransaction(TransactionBody body) override;
  std::unique_ptr<CloudListener> listen(CloudQuery query) override;
  std::unique_ptr<CloudListener> listenDocument(QString path) override;

 private:
  class Transaction;

  QString root() const;
  QCoro::Task<Expected<QJsonDocument, CloudError>> send(QByteArray verb, QString resource, QJsonObject body);
  struct Read {
    CloudDoc doc;
    QString updateTime;  // as the engine wrote it; empty when the document is missing
  };

  QCoro::Task<Expected<Read, CloudError>> read(QString path);
  QCoro::Task<Expected<void, CloudError>> commitEncoded(QJsonArray writes);

  CloudOptions options_;
  CloudAuth* auth_;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QNetworkAccessManager* network_;
};

}  // namespace pylo
