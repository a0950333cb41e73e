#include "domain/listening/listen_records.h"

#include <algorithm>

#include <QDateTime>
#include <QStringList>

namespace pylo {

qint64 DayListening::totalMs() const {
  qint64 sum = 0;
  for (const qint64 part : partMs) sum += part;
  return sum;
}

namespace {

void addCounts(OrderedMap<qint64>& into, const OrderedMap<qint64>& from) {
  for (const QString& key : from.keys()) {
    const qint64* have = into.find(key);
    into.set(key, (have ? *have : 0) + from.at(key));
  }
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void DayListening::add(const DayListening& other) {
  audioMs = audioTotalMs() + (other.audioMs >= 1 ? other.audioMs : other.totalMs());
  for (int i = 0; i < kListenDayParts; ++i) partMs[i] += other.partMs[i];
  addCounts(trackMs, other.trackMs);
  completed += other.completed;
  skipped += other.skipped;
  addCounts(earlySkips, other.earlySkips);
}

namespace listen_days {

QString dayKey(const QDate& date) {
  const int year = date.year();
  const QString yearText = year < 0 ? QStringLiteral("-%1").arg(-year, 4, 10, QLatin1Char('0'))
                                    : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
  return QStringLiteral("%1-%2-%3")
      .arg(yearText)
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString dayKeyOfMs(qint64 ms) { return dayKey(QDateTime::fromMSecsSinceEpoch(ms).date()); }

std::optional<QDate> parseDayKey(const QString& key) {
  const QStringList parts = key.split(u'-');
  if (parts.size() != 3) return std::nullopt;
  int fields[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    fields[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  // Months and days out of range carry over, as calendar arithmetic does.
  const QDate date = QDate(fields[0], 1, 1).addMonths(fields[1] - 1).addDays(fields[2] - 1);
  if (!date.isValid()) return std::nullopt;
  return date;
}

int partForHour(int hour) { return std::clamp(hour / 4, 0, kListenDayParts - 1); }

QString monthOfDay(const QString& dayKey) {
  if (dayKey.size() < 7) return kCatchAllMonth;
  for (int i = 0; i < 7; ++i) {
    const bool ok = i == 4 ? dayKey[i] == u'-' : isDigit(dayKey[i]);
    if (!ok) return kCatchAllMonth;
  }
  return dayKey.left(7);
}

QString monthOfMs(qint64 ms) { return monthOfDay(dayKeyOfMs(ms)); }

}  // namespace listen_days

}  // namespace pylo
