#include "ui/history/history_rows.h"

#include <QDateTime>

#include "l10n/messages.h"

namespace pylo {

namespace {

qint64 startOfDayMs(const QDate& date) { return date.startOfDay().toMSecsSinceEpoch(); }

}  // namespace

HistoryFilter historyFilter(const std::optional<QString>& pageDay, bool allDays, const QString& typed) {
  return {allDays ? std::nullopt : pageDay, typed.trimmed()};
}

QString historyDayTitle(const QString& dayKey, const QDate& today, const UiLocale& locale) {
  const std::optional<QDate> date = listen_days::parseDayKey(dayKey);
  if (!date) return dayKey;
  const qint64 daysBefore = date->daysTo(today);
  if (daysBefore == 0) return L::of().stToday();
  if (daysBefore == 1) return L::of().stYesterday();
  return fullDate(locale, date->startOfDay());
}

QString historyFooter(const ListenLogData& log) {
  if (log.playsTrimmed) return L::of().hsKeepsLast(kHistoryPlaysKept);
  return L::of().hsLoggedKeepsLast(int(log.plays.size()), kHistoryPlaysKept);
}

HistoryCursor::HistoryCursor(QList<PlayEvent> plays, HistoryFilter filter, TrackLookup trackFor)
    : plays_(std::move(plays)), filter_(std::move(filter)), trackFor_(std::move(trackFor)),
      position_(plays_.size() - 1) {
  if (!filter_.query.isEmpty()) query_.emplace(filter_.query);
  if (filter_.day) {
    // A key that is not the canonical form of its date names no day a play can end on.
    const std::optional<QDate> date = listen_days::parseDayKey(*filter_.day);
    if (date && listen_days::dayKey(*date) == *filter_.day)
      daySpan_ = std::pair{startOfDayMs(*date), startOfDayMs(date->addDays(1))};
    else
      daySpan_ = std::pair{qint64(0), qint64(0)};
  }
}

QString HistoryCursor::dayKeyOf(qint64 endMs) {
  if (dayKey_.isEmpty() || endMs < dayFrom_ || endMs >= dayTo_) {
    const QDate date = QDateTime::fromMSecsSinceEpoch(endMs).date();
    dayKey_ = listen_days::dayKey(date);
    dayFrom_ = startOfDayMs(date);
    dayTo_ = startOfDayMs(date.addDays(1));
  }
  return dayKey_;
}

bool HistoryCursor::passes(const PlayEvent& play, const TrackPtr& track) {
  if (!query_) return true;
  if (!track) return false;
  if (const auto known = matched_.constFind(play.trackId); known != matched_.cend()) return *known;
  const bool matches = query_->matches(FuzzyText::ofFields({track->title, track->artist, track->album}));
  matched_.insert(play.trackId, matches);
  return matches;
}

QList<HistoryRow> HistoryCursor::next(qsizetype count) {
  QList<HistoryRow> rows;
  while (position_ >= 0 && rows.size() < count) {
    const PlayEvent& play = plays_.at(position_--);
    if (daySpan_ && (play.endMs < daySpan_->first || play.endMs >= daySpan_->second)) continue;
    TrackPtr track = trackFor_ ? trackFor_(play.trackId) : nullptr;
    if (!passes(play, track)) continue;
    HistoryRow row{{}, play, std::move(track), dayKeyOf(play.endMs), false};
    row.startsDay = row.dayKey != lastDay_;
    lastDay_ = row.dayKey;
    row.key = QString::number(play.endMs) + u'|' + play.trackId;
    if (const int seen = keysSeen_[row.key]++; seen > 0) row.key += u'#' + QString::number(seen);
    rows.append(std::move(row));
  }
  return rows;
}

}  // namespace pylo
