#pragma once

#include <QDebug>
#include <QList>
#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/workers.h"

namespace pylo::tools {

struct BatchLimits {
  int batchSize = 40;
  std::chrono::milliseconds batch{90000};
  std::chrono::milliseconds single{20000};
};

// Runs `body` over the items in consecutive batches, each in its own "library-tools" worker;
// a batch that fails is tried again one item at a time, and an item that fails alone gets
// `fallback`. None once the stopper fires.
template <typename Item, typename Result>
QCoro::Task<std::optional<QList<Result>>> inWorkers(QList<Item> items, std::function<Result(const Item&)> body,
                                                    Result fallback, BatchLimits limits,
                                                    std::function<void(int)> progress, Stopper stop) {
  QList<Result> results;
  for (qsizetype start = 0; start < items.size(); start += limits.batchSize) {
    if (stop.stopped()) co_return std::nullopt;
    const QList<Item> batch = items.mid(start, limits.batchSize);
    auto all = [batch, body] {
      QList<Result> out;
      for (const Item& item : batch) out.append(body(item));
      return out;
    };
    const auto answer = co_await runWorker(std::move(all), QStringLiteral("library-tools"), {limits.batch, stop});
    if (answer) {
      results.append(*answer);
    } else if (answer.error().kind == WorkerFailure::stopped) {
      co_return std::nullopt;
    } else {
      qDebug().noquote() << QStringLiteral("Pylo: a library tools batch gave up (") + answer.error().message +
                                QStringLiteral("); going one file at a time");
      for (const Item& item : batch) {
        auto one = [item, body] { return body(item); };
        const auto single = co_await runWorker(std::move(one), QStringLiteral("library-tools"), {limits.single, stop});
        if (single) {
          results.append(*single);
        } else if (single.error().kind == WorkerFailure::stopped) {
          co_return std::nullopt;
        } else {
          qDebug().noquote() << QStringLiteral("Pylo: gave up on one file (") + single.error().message + u')';
          results.append(fallback);
        }
      }
    }
    if (progress) progress(int(results.size()));
  }
  if (stop.stopped()) co_return std::nullopt;
  co_return results;
}

}  // namespace pylo::tools
