#include "data/cloud/firestore_rest.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <qcoro/qcorotimer.h>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_http.h"
#include "data/cloud/firestore_json.h"
#include "data/cloud/firestore_listen.h"

namespace pylo {

using namespace Qt::StringLiterals;

// Optimistic: reads take no locks (the engine's locks let two writers of one document wait on
// each other until their calls time out); each write of a document the body read is committed
// only if that document is still as it was read, else the body runs again.
class FirestoreRest::Transaction final : public CloudTransaction {
 public:
  explicit Transaction(FirestoreRest& db) : db_(db) {}

  QCoro::Task<Expected<CloudDoc, CloudError>> get(QString path) override {
    auto read = co_await db_.read(path);
    if (!read) co_return Unexpected{read.error()};
    seen_.insert(path, read->updateTime);
    co_return std::move(read->doc);
  }

  // The writes, each bound to the state its document was read in.
  Expected<QJsonArray, CloudError> guardedWrites(const QString& root) const {
    QJsonArray out;
    for (const CloudWrite& change : writes()) {
      auto one = firestore::encodeWrite(change, root);
      if (!one) return Unexpected{one.error()};
      const auto seen = seen_.constFind(change.path);
      if (seen != seen_.constEnd() && change.kind != CloudWrite::Kind::create)
        one->insert(u"currentDocument"_s, seen->isEmpty() ? QJsonObject{{u"exists"_s, false}}
                                                          : QJsonObject{{u"updateTime"_s, *seen}});
      out.append(*one);
    }
    return out;
  }

 private:
  FirestoreRest& db_;
  QHash<QString, QString> seen_;  // path -> the update time read, empty when it was missing
};

FirestoreRest::FirestoreRest(CloudOptions options, CloudAuth* auth, QNetworkAccessManager* network)
    : options_(std::move(options)),
      auth_(auth),
      ownNetwork_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : ownNetwork_.get()) {}

FirestoreRest::~FirestoreRest() = default;

QString FirestoreRest::root() const { return u"projects/"_s + options_.projectId + u"/databases/(default)/documents"_s; }

QCoro::Task<Expected<QJsonDocument, CloudError>> FirestoreRest::send(QByteArray verb, QString resource, QJsonObject body) {
  if (!options_.configured()) co_return Unexpected{CloudError{CloudFailure::notConfigured, u"no cloud project"_s}};
  CloudCall call;
  call.verb = std::move(verb);
  call.limit = options_.callLimit;
  call.apiKey = options_.apiKey;
  if (auth_ && auth_->currentUser()) {
    auto token = co_await auth_->idToken();
    if (!token) co_return Unexpected{token.error()};
    call.bearer = *token;
  }
  QUrl url = options_.firestore;
  const qsizetype query = resource.indexOf(u'?');
  url.setPath(url.path() + u"/v1/"_s + resource.left(query), QUrl::DecodedMode);
  if (query >= 0) url.setQuery(resource.mid(query + 1));
  call.url = url;
  if (call.verb != "GET") call.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
  co_return co_await sendCloudCall(*network_, std::move(call));
}

QCoro::Task<Expected<FirestoreRest::Read, CloudError>> FirestoreRest::read(QString path) {
  if (path.isEmpty() || path.split(u'/').size() % 2 != 0)
    co_return Unexpected{CloudError{CloudFailure::invalidArgument, u"not a document path"_s}};
  auto answer = co_await send("GET", root() + u'/' + path, {});
  if (!answer && answer.error().kind == CloudFailure::notFound) co_return Read{CloudDoc{path, false, {}, {}}, {}};
  if (!answer) co_return Unexpected{answer.error()};
  // The update time as sent: a precondition must name it to the nanosecond.
  const QJsonObject document = answer->object();
  co_return Read{firestore::decodeDocument(document, root()), document.value(u"updateTime"_s).toString()};
}

QCoro::Task<Expected<CloudDoc, CloudError>> FirestoreRest::get(QString path) {
  auto read = co_await this->read(std::move(path));
  if (!read) co_return Unexpected{read.error()};
  co_return std::move(read->doc);
}

QCoro::Task<Expected<QList<CloudDoc>, CloudError>> FirestoreRest::query(CloudQuery query) {
  auto encoded = firestore::encodeQuery(query, root());
  if (!encoded) co_return Unexpected{encoded.error()};
  auto answer = co_await send("POST", encoded->parent + u":runQuery"_s,
                              QJsonObject{{u"structuredQuery"_s, encoded->structuredQuery}});
  if (!answer) co_return Unexpected{answer.error()};
  QList<CloudDoc> docs;
  for (const QJsonValue& item : answer->array()) {
    const QJsonObject document = item.toObject().value(u"document"_s).toObject();
    if (!document.isEmpty()) docs.append(firestore::decodeDocument(document, root()));
  }
  co_return docs;
}

QCoro::Task<Expected<qint64, CloudError>> FirestoreRest::count(CloudQuery query) {
  auto encoded = firestore::encodeQuery(query, root());
  if (!encoded) co_return Unexpected{encoded.error()};
  const QJsonObject aggregation{{u"structuredQuery"_s, encoded->structuredQuery},
                                {u"aggregations"_s, QJsonArray{QJsonObject{{u"alias"_s, u"n"_s}, {u"count"_s, QJsonObject{}}}}}};
  auto answer = co_await send("POST", encoded->parent + u":runAggregationQuery"_s,
                              QJsonObject{{u"structuredAggregationQuery"_s, aggregation}});
  if (!answer) co_return Unexpected{answer.error()};
  for (const QJsonValue& item : answer->array()) {
    const QJsonObject fields = item.toObject().value(u"result"_s).toObject().value(u"aggregateFields"_s).toObject();
    if (fields.contains(u"n"_s)) co_return firestore::decodeValue(fields.value(u"n"_s).toObject()).toLongLong();
  }
  co_return Unexpected{CloudError{CloudFailure::internal, u"no count in the answer"_s}};
}

QCoro::Task<Expected<void, CloudError>> FirestoreRest::commitEncoded(QJsonArray writes) {
  if (writes.size() > kMaxBatch)
    co_return Unexpected{CloudError{CloudFailure::invalidArgument, u"more than 500 writes in one batch"_s}};
  if (writes.isEmpty()) co_return {};
  auto answer = co_await send("POST", root() + u":commit"_s, QJsonObject{{u"writes"_s, writes}});
  if (!answer) co_return Unexpected{answer.error()};
  co_return {};
}

QCoro::Task<Expected<void, CloudError>> FirestoreRest::commit(QList<CloudWrite> writes) {
  if (writes.size() > kMaxBatch)
    co_return Unexpected{CloudError{CloudFailure::invalidArgument, u"more than 500 writes in one batch"_s}};
  QJsonArray encoded;
  for (const CloudWrite& change : writes) {
    auto one = firestore::encodeWrite(change, root());
    if (!one) co_return Unexpected{one.error()};
    encoded.append(*one);
  }
  co_return co_await commitEncoded(std::move(encoded));
}

QCoro::Task<Expected<void, CloudError>> FirestoreRest::runTransaction(TransactionBody body) {
  CloudError lost{CloudFailure::aborted, u"the transaction kept losing to other writers"_s};
  for (int attempt = 0; attempt < kTransactionAttempts; ++attempt) {
    if (attempt > 0) {
      // Backs off long enough, with jitter, for a busy writer of the same documents to finish
      // its run: 250 ms doubling each time, each wait between half and all of it.
      const int ceiling = 250 << (attempt - 1);
      co_await QCoro::sleepFor(std::chrono::milliseconds(QRandomGenerator::global()->bounded(ceiling / 2, ceiling)));
    }
    Transaction transaction(*this);
    const auto done = co_await body(transaction);
    if (!done) co_return Unexpected{done.error()};
    auto writes = transaction.guardedWrites(root());
    if (!writes) co_return Unexpected{writes.error()};
    const auto committed = co_await commitEncoded(std::move(*writes));
    if (committed) co_return {};
    // A document changed since the body read it (one read as missing now exists).
    const CloudFailure kind = committed.error().kind;
    if (kind != CloudFailure::failedPrecondition && kind != CloudFailure::alreadyExists && kind != CloudFailure::aborted)
      co_return Unexpected{committed.error()};
    lost = committed.error();
  }
  co_return Unexpected{lost};
}

std::unique_ptr<CloudListener> FirestoreRest::listen(CloudQuery query) {
  auto encoded = firestore::encodeQuery(query, root());
  if (!encoded) return std::make_unique<FirestoreListen>(options_, auth_, QJsonObject{}, QList<CloudOrder>{}, QString(), encoded.error());
  const QJsonObject target{{u"query"_s, QJsonObject{{u"parent"_s, encoded->parent}, {u"structuredQuery"_s, encoded->structuredQuery}}}};
  return std::make_unique<FirestoreListen>(options_, auth_, target, query.order, QString());
}

std::unique_ptr<CloudListener> FirestoreRest::listenDocument(QString path) {
  std::optional<CloudError> refusal;
  if (path.isEmpty() || path.split(u'/').size() % 2 != 0) refusal = CloudError{CloudFailure::invalidArgument, u"not a document path"_s};
  const QJsonObject target{{u"documents"_s, QJsonObject{{u"documents"_s, QJsonArray{root() + u'/' + path}}}}};
  return std::make_unique<FirestoreListen>(options_, auth_, target, QList<CloudOrder>{}, path, refusal);
}

}  // namespace pylo
