#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "data/tools/tools_history_store.h"
#include "domain/library/track.h"

namespace pylo {

class ToolsHistory;

// The rows of one pass, buffered and stored every 25 rows and at `save`.
class HistoryRun {
 public:
  HistoryRun(ToolsHistory& history, HistoryPass pass, qint64 id) : history_(history), pass_(pass), id_(id) {}

  struct Row {
    HistoryChange change = HistoryChange::repaired;
    bool bySound = false;
    HistoryCloud cloud = HistoryCloud::none;
    std::optional<QString> detail;
    std::optional<QString> fault;
    QMap<QString, QString> fields;
  };
  void add(const Track& track, Row row);
  QCoro::Task<> save();
  qint64 id() const { return id_; }

 private:
  ToolsHistory& history_;
  HistoryPass pass_;
  qint64 id_;
  QList<HistoryEntry> buffer_;
};

// What the library tools changed in the user's files, kept on this device while the setting
// allows it. UI thread.
class ToolsHistory : public QObject {
  Q_OBJECT
 public:
  ToolsHistory(std::function<bool()> on, AppStorage& storage, std::function<qint64()> now = {});

  bool on() const { return on_(); }
  // None while the history is off.
  std::shared_ptr<HistoryRun> start(HistoryPass pass);
  QCoro::Task<HistoryResult<QList<HistoryEntry>>> entries() { return store_.load(); }
  QCoro::Task<qint64> sizeBytes();
  QCoro::Task<> clear();
  QCoro::Task<> markInCloud(qint64 run, QString file);

  static QString fileOf(const Track& track);
  qint64 now() const { return now_(); }

 signals:
  void changed();

 private:
  friend class HistoryRun;
  QCoro::Task<> save(QList<HistoryEntry> rows);

  std::function<bool()> on_;
  std::function<qint64()> now_;
  ToolsHistoryStore store_;
  QHash<QString, HistoryCloud> marks_;
};

}  // namespace pylo
