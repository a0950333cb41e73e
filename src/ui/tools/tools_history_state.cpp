#include "ui/tools/tools_history_state.h"

#include <QDateTime>
#include <QPointer>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "state/tools/tools_history.h"
#include "ui/tools/library_tools_state.h"
#include "ui/tools/library_tools_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

int HistoryRunGroup::failures() const {
  return int(std::count_if(rows.cbegin(), rows.cend(), [](const HistoryEntry& e) { return e.change == HistoryChange::failed; }));
}

QList<HistoryRunGroup> groupRuns(const QList<HistoryEntry>& rows) {
  QList<HistoryRunGroup> groups;
  QHash<qint64, qsizetype> at;
  for (const HistoryEntry& row : rows) {
    auto it = at.constFind(row.run);
    if (it == at.cend()) {
      it = at.insert(row.run, groups.size());
      groups.append({row.pass, row.run, {}});
    }
    groups[*it].rows.append(row);
  }
  std::stable_sort(groups.begin(), groups.end(), [](const HistoryRunGroup& a, const HistoryRunGroup& b) { return a.run > b.run; });
  return groups;
}

ToolsHistoryState::ToolsHistoryState(const LibraryToolsPorts& ports, QObject* parent) : QObject(parent), ports_(ports) {
  if (ports_.history) {
    connect(ports_.history, &ToolsHistory::changed, this, [this] { QCoro::Task<> reading = reload(); });
    QCoro::Task<> reading = reload();
  }
}

QCoro::Task<> ToolsHistoryState::reload() {
  const int mine = ++reloads_;
  QPointer<ToolsHistoryState> alive(this);
  // The history may go with the services while a read is under way.
  QPointer<ToolsHistory> history = ports_.history;
  if (!history) co_return;
  const HistoryResult<QList<HistoryEntry>> rows = co_await history->entries();
  if (!alive || !history) co_return;
  const qint64 size = co_await history->sizeBytes();
  if (!alive || mine != reloads_) co_return;
  rows_ = rows ? *rows : QList<HistoryEntry>();
  sizeBytes_ = rows ? size : 0;
  loaded_ = true;
  emit changed();
}

bool ToolsHistoryState::on() const { return ports_.historyOn && ports_.historyOn(); }

QString ToolsHistoryState::size() const { return sizeBytes_ > 0 ? fmtBytes(sizeBytes_) : QString(); }

QString ToolsHistoryState::note() const {
  const L& l = L::of();
  return sizeBytes_ > 0 ? l.lthUses(fmtBytes(sizeBytes_)) + u" \u00B7 "_s + l.lthLocalOnly() : l.lthLocalOnly();
}

QString ToolsHistoryState::emptyText() const {
  if (!loaded_ || !rows_.isEmpty()) return {};
  return on() ? L::of().lthEmptyOn() : L::of().lthEmptyOff();
}

QVariantList ToolsHistoryState::runs() const {
  const L& l = L::of();
  const UiLocale locale = ports_.locale ? ports_.locale() : UiLocale{u"en"_s, {}, {}};
  const QDate today = ports_.today ? ports_.today() : QDate::currentDate();
  QVariantList shown;
  QString lastHeading;
  for (const HistoryRunGroup& group : groupRuns(rows_)) {
    const QString key = u"run-"_s + QString::number(group.run);
    const QString heading = historyDayHeading(l, locale, group.run, today);
    const bool open = openRuns_.contains(key);
    QVariantList entries;
    if (open) {
      for (const HistoryEntry& row : group.rows) {
        QStringList sub;
        if (!row.artist.isEmpty()) sub << row.artist;
        if (!row.file.isEmpty()) sub << row.file;
        entries << QVariantMap{{u"title"_s, row.title},
                               {u"sub"_s, sub.join(u" \u00B7 "_s)},
                               {u"words"_s, historyChangeWords(l, row)},
                               {u"failed"_s, row.change == HistoryChange::failed},
                               {u"cloud"_s, row.cloud == HistoryCloud::only ? l.lthInCloudOnly()
                                            : row.cloud == HistoryCloud::too ? l.lthInCloudToo()
                                                                             : QString()}};
      }
    }
    const int failures = group.failures();
    shown << QVariantMap{{u"key"_s, key},
                         {u"heading"_s, heading == lastHeading ? QString() : heading},
                         {u"pass"_s, historyPassName(group.pass)},
                         {u"line"_s, l.lthRunLine(historyPassName(l, group.pass), group.rows.size(),
                                                  clockTime(locale, QDateTime::fromMSecsSinceEpoch(group.run)))},
                         {u"failedLine"_s, failures > 0 ? l.lthRunFailed(failures) : QString()},
                         {u"open"_s, open},
                         {u"entries"_s, entries}};
    lastHeading = heading;
  }
  return shown;
}

void ToolsHistoryState::toggle() {
  if (!ports_.setHistoryOn) return;
  const bool turnOn = !on();
  ports_.setHistoryOn(turnOn);
  emit changed();
  if (turnOn || sizeBytes_ <= 0 || !ports_.askClearToo || !ports_.history) return;
  auto asking = [](std::function<QCoro::Task<bool>()> ask, QPointer<ToolsHistory> history) -> QCoro::Task<> {
    if (co_await ask() && history) co_await history->clear();
  };
  QCoro::Task<> task = asking(ports_.askClearToo, ports_.history);
}

void ToolsHistoryState::clear() {
  if (!ports_.confirmClear || !ports_.history) return;
  auto clearing = [](std::function<QCoro::Task<bool>()> confirm, QPointer<ToolsHistory> history) -> QCoro::Task<> {
    if (co_await confirm() && history) co_await history->clear();
  };
  QCoro::Task<> task = clearing(ports_.confirmClear, ports_.history);
}

void ToolsHistoryState::toggleRun(const QString& key) {
  if (!openRuns_.remove(key)) openRuns_.insert(key);
  emit changed();
}

void ToolsHistoryState::open() {
  if (shown_) return;
  shown_ = true;
  emit shownChanged();
  QCoro::Task<> reading = reload();
}

void ToolsHistoryState::close() {
  if (!shown_) return;
  shown_ = false;
  emit shownChanged();
}

}  // namespace pylo
