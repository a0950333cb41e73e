#include "data/listening/listen_log.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "core/storage/app_storage.h"
#include "data/listening/listen_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

QStringList encodeFiles(const QList<json::object>& files) {
  QStringList texts;
  texts.reserve(files.size());
  for (const json::object& file : files) texts.append(QString::fromStdString(writeJson(file)));
  return texts;
}

// In one worker, on copies; on the calling thread when the worker fails.
QCoro::Task<QStringList> encodeAll(QList<json::object> files) {
  auto encoded = co_await runOffUi([files] { return encodeFiles(files); }, u"listen-log-encode"_s);
  if (encoded) co_return std::move(*encoded);
  co_return encodeFiles(files);
}

}  // namespace

QCoro::Task<bool> ListenLog::saveNow() {
  const std::shared_ptr<bool> alive = alive_;
  QStringList months(dirtyMonths_.cbegin(), dirtyMonths_.cend());
  std::sort(months.begin(), months.end());
  const bool indexWas = std::exchange(indexDirty_, false);
  dirtyMonths_.clear();
  // Taken now: what changes while this save waits goes into the next one.
  QList<json::object> files = listenMonthFiles(data_, months);
  const bool trimmed = data_.playsTrimmed;
  if (months.isEmpty() && !indexWas) {
    co_await retireImport();
    co_return true;
  }

  QList<bool> empty;
  empty.reserve(files.size());
  for (const json::object& file : files) empty.append(isEmptyMonthFile(file));
  const QStringList texts = co_await encodeAll(std::move(files));
  if (!*alive) co_return false;

  bool failed = false;
  for (qsizetype i = 0; i < months.size(); ++i) {
    const QString key = u"listen_log/"_s + months[i] + u".json"_s;
    StorageResult<> done;
    if (empty[i]) {
      done = co_await storage_.remove(key);
      if (!*alive) co_return false;
      if (done) done = co_await storage_.remove(key + u".new"_s);
    } else {
      done = co_await storage_.writeString(key, texts[i]);
    }
    if (!*alive) co_return false;
    if (!done) {
      dirtyMonths_.insert(months[i]);
      qWarning("Pylo: failed to persist listen log %s (%s)", qPrintable(months[i]), qPrintable(done.error().message));
      failed = true;
    }
  }
  if (indexWas) {
    const auto written = co_await storage_.writeString(u"listen_log/index.json"_s, listenIndexText(trimmed));
    if (!*alive) co_return false;
    if (!written) {
      indexDirty_ = true;
      qWarning("Pylo: failed to persist listen log index (%s)", qPrintable(written.error().message));
      failed = true;
    }
  }
  if (!failed && pendingImport_ && !dirty()) co_await retireImport();
  co_return !failed;
}

}  // namespace pylo
