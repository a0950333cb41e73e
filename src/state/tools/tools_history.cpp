#include "state/tools/tools_history.h"

#include <QDateTime>
#include <QDebug>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString markKey(qint64 run, const QString& file) { return QString::number(run) + u'|' + file; }

}  // namespace

void HistoryRun::add(const Track& track, Row row) {
  if (!history_.on()) {
    buffer_.clear();
    return;
  }
  HistoryEntry entry;
  entry.time = history_.now();
  entry.run = id_;
  entry.pass = pass_;
  entry.change = row.change;
  entry.title = track.title;
  entry.artist = track.displayArtist();
  entry.file = ToolsHistory::fileOf(track);
  entry.detail = std::move(row.detail);
  entry.fault = std::move(row.fault);
  entry.fields = std::move(row.fields);
  entry.bySound = row.bySound;
  entry.cloud = row.cloud;
  buffer_.append(std::move(entry));
  if (buffer_.size() >= 25) QCoro::Task<> saving = history_.save(std::exchange(buffer_, {}));
}

QCoro::Task<> HistoryRun::save() { co_await history_.save(std::exchange(buffer_, {})); }

ToolsHistory::ToolsHistory(std::function<bool()> on, AppStorage& storage, std::function<qint64()> now)
    : on_(std::move(on)),
      now_(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); }),
      store_(storage) {}

std::shared_ptr<HistoryRun> ToolsHistory::start(HistoryPass pass) {
  if (!on()) return nullptr;
  return std::make_shared<HistoryRun>(*this, pass, now());
}

QCoro::Task<qint64> ToolsHistory::sizeBytes() {
  const HistoryResult<qint64> size = co_await store_.sizeBytes();
  co_return size ? *size : 0;
}

QCoro::Task<> ToolsHistory::clear() {
  const HistoryResult<> cleared = co_await store_.clear();
  if (!cleared) qDebug().noquote() << u"Pylo: clearing the Library tools history failed ("_s + cleared.error().message + u')';
  marks_.clear();
  emit changed();
}

QCoro::Task<> ToolsHistory::markInCloud(qint64 run, QString file) {
  if (!on()) co_return;
  marks_.insert(markKey(run, file), HistoryCloud::too);
  const HistoryResult<bool> marked = co_await store_.mark(run, file);
  if (!marked) {
    qDebug().noquote() << u"Pylo: marking a Library tools history row failed ("_s + marked.error().message + u')';
  } else if (*marked) {
    emit changed();
  }
}

QString ToolsHistory::fileOf(const Track& track) {
  const qsizetype at = std::max(track.ref.lastIndexOf(u'/'), track.ref.lastIndexOf(u'\\'));
  return track.ref.mid(at + 1);
}

QCoro::Task<> ToolsHistory::save(QList<HistoryEntry> rows) {
  if (rows.isEmpty() || !on()) co_return;
  for (HistoryEntry& row : rows) {
    if (row.change == HistoryChange::failed || row.cloud != HistoryCloud::none) continue;
    row.cloud = marks_.value(markKey(row.run, row.file), HistoryCloud::none);
  }
  const HistoryResult<> appended = co_await store_.append(std::move(rows), now());
  if (!appended) {
    qDebug().noquote() << u"Pylo: saving the Library tools history failed ("_s + appended.error().message + u')';
    co_return;
  }
  emit changed();
}

}  // namespace pylo
