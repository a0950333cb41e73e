#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"
#include "data/cloud/cloud_value.h"

namespace pylo {

// One document as read: `exists` is false for a path with nothing stored.
struct CloudDoc {
  QString path;  // "users/u1/songs/k1"
  bool exists = false;
  CloudFields data;
  QDateTime updateTime;

  QString id() const { return path.section(u'/', -1); }
};

enum class FilterOp { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual, arrayContains, in, arrayContainsAny, notIn };

struct CloudFilter {
  // Filters on the document itself: its values are document paths ("users/u1/presence/now").
  static QString documentId() { return QStringLiteral("__name__"); }

  QString field;  // a dotted path for nested fields, or `documentId()`
  FilterOp op = FilterOp::equal;
  QVariant value;
};

struct CloudOrder {
  QString field;
  bool descending = false;
};

// A query over one collection, or over every collection of one id (`group`).
struct CloudQuery {
  static constexpr int kMaxInValues = 10;

  QString collection;  // "friendships", "users/u1/songs"; for a group only the id ("songs")
  bool group = false;
  QList<CloudFilter> filters;
  QList<CloudOrder> order;
  int limit = 0;             // 0: no limit
  QVariantList startAfter;   // values of the order's fields after which the answer starts

  static CloudQuery of(QString collection) { return CloudQuery{std::move(collection)}; }
  static CloudQuery groupOf(QString collectionId) { return CloudQuery{std::move(collectionId), true}; }
  CloudQuery where(QString field, FilterOp op, QVariant value) && {
    filters.append({std::move(field), op, std::move(value)});
    return std::move(*this);
  }
  CloudQuery orderBy(QString field, bool descendingOrder = false) && {
    order.append({std::move(field), descendingOrder});
    return std::move(*this);
  }
  CloudQuery limitTo(int n) && {
    limit = n;
    return std::move(*this);
  }
  CloudQuery after(QVariantList values) && {
    startAfter = std::move(values);
    return std::move(*this);
  }
};

// One change of a batch or a transaction.
struct CloudWrite {
  enum class Kind {
    set,     // replaces the whole document
    merge,   // writes the given leaf fields, keeps the others
    update,  // writes the given top-level fields (dotted keys reach into maps); fails when missing
    create,  // fails when the document exists
    remove,
  };
  Kind kind = Kind::set;
  QString path;
  CloudFields fields;

  static CloudWrite set(QString path, CloudFields fields) { return {Kind::set, std::move(path), std::move(fields)}; }
  static CloudWrite merge(QString path, CloudFields fields) { return {Kind::merge, std::move(path), std::move(fields)}; }
  static CloudWrite update(QString path, CloudFields fields) { return {Kind::update, std::move(path), std::move(fields)}; }
  static CloudWrite create(QString path, CloudFields fields) { return {Kind::create, std::move(path), std::move(fields)}; }
  static CloudWrite remove(QString path) { return {Kind::remove, std::move(path), {}}; }
};

// What a transaction's body reads and writes: reads first, then the writes it queues, which
// are committed together once the body succeeds.
class CloudTransaction {
 public:
  virtual ~CloudTransaction() = default;
  virtual QCoro::Task<Expected<CloudDoc, CloudError>> get(QString path) = 0;
  void write(CloudWrite change) { writes_.append(std::move(change)); }
  const QList<CloudWrite>& writes() const { return writes_; }

 private:
  QList<CloudWrite> writes_;
};

// A live view of a query or a document. `snapshot` gives every consistent state, the first one
// included: the query's documents in its order, or the one document (none when it is missing).
// After a broken stream `failed` tells why, and the listener subscribes again by itself, with a
// growing pause, until it is destroyed.
class CloudListener : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void snapshot(const QList<pylo::CloudDoc>& docs);
  void failed(const pylo::CloudError& error);
};

// The document database as every cloud controller sees it.
class CloudDb {
 public:
  static constexpr int kMaxBatch = 500;
  static constexpr int kTransactionAttempts = 5;

  using TransactionBody = std::function<QCoro::Task<Expected<void, CloudError>>(CloudTransaction&)>;

  virtual ~CloudDb() = default;

  virtual QCoro::Task<Expected<CloudDoc, CloudError>> get(QString path) = 0;
  virtual QCoro::Task<Expected<QList<CloudDoc>, CloudError>> query(CloudQuery query) = 0;
  virtual QCoro::Task<Expected<qint64, CloudError>> count(CloudQuery query) = 0;
  // All or nothing; more than `kMaxBatch` writes are refused before sending.
  virtual QCoro::Task<Expected<void, CloudError>> commit(QList<CloudWrite> writes) = 0;
  // Runs the body and commits its writes; when another writer got in between, runs it again,
  // up to `kTransactionAttempts` times. A failure of the body ends it with that failure.
  virtual QCoro::Task<Expected<void, CloudError>> runTransaction(TransactionBody body) = 0;
  virtual std::unique_ptr<CloudListener> listen(CloudQuery query) = 0;
  virtual std::unique_ptr<CloudListener> listenDocument(QString path) = 0;

  QCoro::Task<Expected<void, CloudError>> set(QString path, CloudFields fields);
  QCoro::Task<Expected<void, CloudError>> merge(QString path, CloudFields fields);
  QCoro::Task<Expected<void, CloudError>> update(QString path, CloudFields fields);
  QCoro::Task<Expected<void, CloudError>> remove(QString path);
  // A new document with a generated id in the collection; gives its path.
  QCoro::Task<Expected<QString, CloudError>> add(QString collection, CloudFields fields);
  // Deletes what the query finds, a page of `page` documents a batch; gives how many went.
  QCoro::Task<Expected<int, CloudError>> removeAll(CloudQuery query, int page = kMaxBatch);
};

// A document id like the ones the back end's clients generate: 20 letters and digits.
QString newDocumentId();

}  // namespace pylo
