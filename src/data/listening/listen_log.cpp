#include "data/listening/listen_log.h"

#include <QDateTime>

#include "core/storage/app_storage.h"

namespace pylo {

using namespace Qt::StringLiterals;

const QString ListenLog::storeName = u"listen_log.json"_s;

ListenLog::ListenLog(AppStorage& storage, TimerSource& timers, QObject* parent)
    : QObject(parent), storage_(storage), timers_(timers) {
  saveChain_.complete({});
}

ListenLog::~ListenLog() { *alive_ = false; }

qint64 ListenLog::now() const { return nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch(); }

void ListenLog::markDirty(const ListenDirt& dirt) {
  for (const QString& month : dirt.months) {
    if (!allHeld_ && !heldMonths_.contains(month)) dirtyMonths_.insert(month);
  }
  indexDirty_ = indexDirty_ || dirt.index;
}

void ListenLog::addPlaytime(const QString& trackId, qint64 ms, std::optional<qint64> atMs,
                            std::optional<qint64> audioMs) {
  if (!loaded_ || disposed_ || ms <= 0) return;
  ListenDirt dirt;
  listen_edits::recordPlaytime(data_, trackId, ms, atMs.value_or(now()), audioMs, dirt);
  markDirty(dirt);
  scheduleSave();
  emit changed();
}

void ListenLog::noteTrackEnd(bool completed, std::optional<qint64> atMs, bool early,
                             const std::optional<QString>& trackId) {
  if (!loaded_ || disposed_) return;
  ListenDirt dirt;
  listen_edits::recordTrackEnd(data_, completed, atMs.value_or(now()), early, trackId, dirt);
  markDirty(dirt);
  scheduleSave();
  emit changed();
}

void ListenLog::scheduleSave() {
  if (saveTimer_) return;
  saveTimer_ = timers_.start(saveDelay, [this] {
    saveTimer_.reset();
    QCoro::Task<bool> saving = save();
  });
}

QCoro::Task<bool> ListenLog::save() {
  Done previous = saveChain_;
  Done mine;
  saveChain_ = mine;
  const std::shared_ptr<bool> alive = alive_;
  co_await previous;
  bool saved = false;
  if (*alive) saved = co_await saveNow();
  mine.complete({});
  co_return saved;
}

QCoro::Task<> ListenLog::flush() {
  saveTimer_.reset();
  if (loaded_ && dirty()) {
    co_await save();
  } else {
    co_await Done(saveChain_);
  }
}

void ListenLog::dispose() {
  disposed_ = true;
  saveTimer_.reset();
}

void ListenLog::hold(const QString& month, const QString& why) {
  if (heldMonths_.contains(month)) return;
  heldMonths_.insert(month);
  dirtyMonths_.remove(month);
  qWarning("Pylo: listen log month %s kept as it is on disk (%s)", qPrintable(month), qPrintable(why));
}

}  // namespace pylo
