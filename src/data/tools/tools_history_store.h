#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/storage/app_storage.h"

namespace pylo {

enum class HistoryPass { repair, covers, tags, duplicates };
enum class HistoryChange { repaired, restored, coverAdded, tagsFilled, duplicateDeleted, failed };
enum class HistoryCloud { none, too, only };

QString historyPassName(HistoryPass pass);
QString historyChangeName(HistoryChange change);

// One row of the tools history: what a pass did to one song.
struct HistoryEntry {
  qint64 time = 0;  // ms since the epoch
  qint64 run = 0;   // the run's start, ms since the epoch
  HistoryPass pass = HistoryPass::repair;
  HistoryChange change = HistoryChange::repaired;
  QString title;
  QString artist;
  QString file;
  std::optional<QString> detail;
  std::optional<QString> fault;
  QMap<QString, QString> fields;  // by tag field name
  bool bySound = false;
  HistoryCloud cloud = HistoryCloud::none;

  boost::json::value toJson() const;
  static std::optional<HistoryEntry> fromJson(const boost::json::value& json);
  bool operator==(const HistoryEntry&) const = default;
};

inline constexpr int kHistoryMaxRows = 500;
inline constexpr qint64 kHistoryMaxAgeMs = 7776000LL * 1000;

// Keeps the rows at or after now less 90 days, at most the newest 500.
QList<HistoryEntry> trimHistory(QList<HistoryEntry> rows, qint64 nowMs);
// The JSON Lines text of the rows; lines that do not read as rows are skipped.
QString historyText(const QList<HistoryEntry>& rows);
QList<HistoryEntry> parseHistory(const QString& text);

template <typename T = void>
using HistoryResult = StorageResult<T>;

// "library_tools_history.jsonl" in the application storage. Every operation runs after the
// one before it has ended, so read-modify-writes never overlap. UI thread.
class ToolsHistoryStore {
 public:
  static inline const QString kKey = QStringLiteral("library_tools_history.jsonl");

  explicit ToolsHistoryStore(AppStorage& storage) : storage_(storage) {}

  QCoro::Task<HistoryResult<>> append(QList<HistoryEntry> rows, qint64 nowMs);
  QCoro::Task<HistoryResult<QList<HistoryEntry>>> load();
  // Marks the fixed rows of one run and file as also fixed in the cloud; true when any changed.
  QCoro::Task<HistoryResult<bool>> mark(qint64 run, QString file);
  QCoro::Task<HistoryResult<>> clear();
  QCoro::Task<HistoryResult<qint64>> sizeBytes();

 private:
  QCoro::Task<> waitTurn(Done mine);
  QCoro::Task<HistoryResult<QList<HistoryEntry>>> read();
  QCoro::Task<HistoryResult<>> write(QList<HistoryEntry> rows);

  AppStorage& storage_;
  std::optional<Done> last_;
};

}  // namespace pylo
