#include "data/cloud/cloud_db.h"

#include <QRandomGenerator>

namespace pylo {

QCoro::Task<Expected<void, CloudError>> CloudDb::set(QString path, CloudFields fields) {
  co_return co_await commit({CloudWrite::set(std::move(path), std::move(fields))});
}

QCoro::Task<Expected<void, CloudError>> CloudDb::merge(QString path, CloudFields fields) {
  co_return co_await commit({CloudWrite::merge(std::move(path), std::move(fields))});
}

QCoro::Task<Expected<void, CloudError>> CloudDb::update(QString path, CloudFields fields) {
  co_return co_await commit({CloudWrite::update(std::move(path), std::move(fields))});
}

QCoro::Task<Expected<void, CloudError>> CloudDb::remove(QString path) {
  co_return co_await commit({CloudWrite::remove(std::move(path))});
}

QCoro::Task<Expected<QString, CloudError>> CloudDb::add(QString collection, CloudFields fields) {
  const QString path = collection + u'/' + newDocumentId();
  const auto done = co_await commit({CloudWrite::create(path, std::move(fields))});
  if (!done) co_return Unexpected{done.error()};
  co_return path;
}

QCoro::Task<Expected<int, CloudError>> CloudDb::removeAll(CloudQuery query, int page) {
  query.limit = std::clamp(page, 1, kMaxBatch);
  int removed = 0;
  for (;;) {
    const auto found = co_await this->query(query);
    if (!found) co_return Unexpected{found.error()};
    if (found->isEmpty()) co_return removed;
    QList<CloudWrite> writes;
    for (const CloudDoc& doc : *found) writes.append(CloudWrite::remove(doc.path));
    const auto done = co_await commit(std::move(writes));
    if (!done) co_return Unexpected{done.error()};
    removed += int(found->size());
    if (found->size() < query.limit) co_return removed;
  }
}

QString newDocumentId() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString id;
  id.reserve(20);
  for (int i = 0; i < 20; ++i) id.append(QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(62)]));
  return id;
}

}  // namespace pylo
