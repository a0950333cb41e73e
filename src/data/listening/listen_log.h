#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/storage/storage_error.h"
#include "core/util/timer_source.h"
#include "domain/listening/listen_recording.h"
#include "domain/listening/listen_records.h"

namespace pylo {

class AppStorage;

// The one listening log: day buckets, plays and sessions in memory, one JSON file per month
// in "listen_log" of the support folder plus "listen_log/index.json". Recording is ignored
// until the first load has ended; changed months are written 20 s after the first unsaved
// change, one save after the other. A month file that could not be read, or that a newer
// build wrote, is held: nothing of this run writes over it or deletes it.
class ListenLog : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds saveDelay{20000};
  // The store name the quarantine notice is given for every file of the log.
  static const QString storeName;

  explicit ListenLog(AppStorage& storage, TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~ListenLog() override;

  // Told when a file of the log had to be set aside.
  std::function<void(const QString& store)> onQuarantine;
  // Milliseconds since the epoch for recordings that give no time; the system clock unless a
  // test sets it.
  std::function<qint64()> nowMs;

  const ListenLogData& data() const { return data_; }
  bool loaded() const { return loaded_; }

  // Reads the month files, then takes in a restore file (replacing the log) or the older
  // single file (merging what the months lack). Never fails; unsaved changes are dropped.
  QCoro::Task<> load();
  // Ended once the first load has.
  Done firstLoad() const { return firstLoad_; }

  void addPlaytime(const QString& trackId, qint64 ms, std::optional<qint64> atMs = std::nullopt,
                   std::optional<qint64> audioMs = std::nullopt);
  void noteTrackEnd(bool completed, std::optional<qint64> atMs = std::nullopt, bool early = false,
                    const std::optional<QString>& trackId = std::nullopt);

  // Writes what is unsaved now, or waits for the save in flight.
  QCoro::Task<> flush();
  // Drops the pending save without saving; recording stops.
  void dispose();

 signals:
  void changed();

 private:
  struct PendingImport {
    QString key;
    qsizetype length = 0;
    size_t hash = 0;
  };

  qint64 now() const;
  void markDirty(const ListenDirt& dirt);
  bool dirty() const { return !dirtyMonths_.isEmpty() || indexDirty_; }
  void scheduleSave();
  QCoro::Task<bool> save();
  QCoro::Task<bool> saveNow();
  QCoro::Task<> retireImport();

  // Storage failures stop the load; what was read by then stays.
  QCoro::Task<std::optional<StorageError>> readSegments();
  QCoro::Task<std::optional<StorageError>> readIndex();
  QCoro::Task<std::optional<StorageError>> importFile(QString key, QString asideKey, bool replace);
  // Whether the file was moved aside with a copy kept.
  QCoro::Task<bool> quarantine(QString key, QString asideKey, QString shortForm);
  QCoro::Task<std::optional<QString>> freeAsideKey(QString asideKey);
  QCoro::Task<std::optional<StorageError>> markOnDiskDirty();
  void hold(const QString& month, const QString& why);

  AppStorage& storage_;
  TimerSource& timers_;
  ListenLogData data_;
  bool loaded_ = false;
  bool disposed_ = false;
  std::unique_ptr<PendingTimer> saveTimer_;
  QSet<QString> dirtyMonths_;
  bool indexDirty_ = false;
  // Months whose file stays as it is on disk this run: unreadable, newer, or unlisted after a
  // failed listing (`allHeld_`).
  QSet<QString> heldMonths_;
  bool allHeld_ = false;
  std::optional<PendingImport> pendingImport_;
  Done saveChain_;
  Done firstLoad_;
  // Shared with running steps, so that they stop quietly once the log is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
