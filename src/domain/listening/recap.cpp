#include "domain/listening/recap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "domain/listening/listen_queries.h"


namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void addTo(OrderedMap<qint64>& totals, const QString& key, qint64 value) {
  const qint64* have = totals.find(key);
  totals.set(key, (have ? *have : 0) + value);
}

// The key with the largest total; the first met wins a tie.
std::optional<QString> largestOf(const OrderedMap<qint64>& totals) {
  std::optional<QString> best;
  qint64 bestValue = 0;
  for (const QString& key : totals.keys()) {
    const qint64 value = totals.at(key);
    if (!best || value > bestValue) {
      best = key;
      bestValue = value;
    }
  }
  return best;
}

// The keys by total, most first; equal totals keep the order they were met in.
QStringList byTotal(const OrderedMap<qint64>& totals) {
  QStringList keys = totals.keys();
  std::stable_sort(keys.begin(), keys.end(),
                   [&totals](const QString& a, const QString& b) { return totals.at(a) > totals.at(b); });
  return keys;
}

int roundedPercent(qint64 part, qint64 whole) { return int(std::lround(double(part) * 100.0 / double(whole))); }

struct Sums {
  OrderedMap<qint64> tracks;
  OrderedMap<qint64> sources;
  OrderedMap<qint64> skips;
  std::array<qint64, 4> dayParts{};  // in RecapDayPart's order
  qint64 finished = 0;
  qint64 unfinished = 0;
};

void addDay(RecapData& data, Sums& sums, const DayListening& day) {
  data.totalMs += day.totalMs();
  for (const QString& id : day.trackMs.keys()) {
    const qint64 ms = day.trackMs.at(id);
    addTo(sums.tracks, id, ms);
    addTo(sums.sources, recapSourceOf(id), ms);
  }
  for (const QString& id : day.earlySkips.keys()) addTo(sums.skips, id, day.earlySkips.at(id));
  const auto& p = day.partMs;
  sums.dayParts[int(RecapDayPart::evening)] += p[4] + p[5];
  sums.dayParts[int(RecapDayPart::morning)] += p[1] + p[2];
  sums.dayParts[int(RecapDayPart::midday)] += p[3];
  sums.dayParts[int(RecapDayPart::night)] += p[0];
  sums.finished += day.completed;
  sums.unfinished += day.skipped;
}

void addSongsAndArtists(RecapData& data, const Sums& sums, const RecapLookup& lookup) {
  QList<RecapSong> songs;
  OrderedMap<qint64> artists;
  for (const QString& id : sums.tracks.keys()) {
    const std::optional<RecapNames> names = lookup ? lookup(id) : std::nullopt;
    if (!names) continue;
    const qint64 ms = sums.tracks.at(id);
    songs.append({names->title, ms});
    addTo(artists, names->artist, ms);
  }
  std::stable_sort(songs.begin(), songs.end(), [](const RecapSong& a, const RecapSong& b) { return a.ms > b.ms; });
  data.top5 = songs.mid(0, 5);
  if (!songs.isEmpty()) data.topSong = songs.first().title;
  data.topArtist = largestOf(artists);
}

void addDayPart(RecapData& data, const Sums& sums) {
  qint64 dayTotal = 0;
  for (const qint64 sum : sums.dayParts) dayTotal += sum;
  if (dayTotal <= 0) return;
  int best = 0;
  for (int part = 1; part < int(sums.dayParts.size()); ++part)
    if (sums.dayParts[part] > sums.dayParts[best]) best = part;
  data.dayPart = RecapDayPart(best);
  data.dayPartPercent = roundedPercent(sums.dayParts[best], dayTotal);
}

std::optional<QString> mostSkippedOf(const Sums& sums, const RecapLookup& lookup) {
  if (!lookup) return std::nullopt;
  for (const QString& id : byTotal(sums.skips)) {
    if (sums.skips.at(id) <= 0) break;
    if (const std::optional<RecapNames> names = lookup(id)) return names->title;
  }
  return std::nullopt;
}

}  // namespace

bool RecapScope::contains(const QDate& day) const {
  if (!day.isValid() || day.year() != year_) return false;
  return !isMonth() || day.month() == month_;
}

QDate previousMonthStart(const QDate& today) {
  const QDate first(today.year(), today.month(), 1);
  return first.addMonths(-1);
}

QString nameOf(RecapDayPart part) {
  switch (part) {
    case RecapDayPart::evening: return u"evening"_s;
    case RecapDayPart::morning: return u"morning"_s;
    case RecapDayPart::midday: return u"midday"_s;
    case RecapDayPart::night: return u"night"_s;
  }
  return {};
}

QString recapSourceOf(const QString& trackId) {
  const qsizetype bar = trackId.indexOf(u'|');
  const QString key = bar > 0 ? trackId.left(bar) : u"local"_s;
  if (key == u"local"_s || key == u"cloudstream"_s) return u"pylo"_s;
  return key;
}

RecapData computeRecap(const ListenLogData& log, const RecapScope& scope, const RecapLookup& lookup) {
  RecapData data;
  Sums sums;
  for (const QString& key : log.days.keys()) {
    const std::optional<QDate> day = listen_days::parseDayKey(key);
    if (!day || !scope.contains(*day)) continue;
    addDay(data, sums, log.days.at(key));
  }
  addSongsAndArtists(data, sums, lookup);
  addDayPart(data, sums);
  data.longestStreak = listen_queries::longestStreak(log);
  for (const ListenSession& session : log.sessions)
    if (scope.contains(QDateTime::fromMSecsSinceEpoch(session.startMs).date())) ++data.sessions;
  if (const std::optional<QString> source = largestOf(sums.sources)) data.topSource = *source;
  if (const qint64 ended = sums.finished + sums.unfinished; ended > 0)
    data.completion = roundedPercent(sums.finished, ended);
  data.mostSkipped = mostSkippedOf(sums, lookup);
  return data;
}

QString recapNoticeKey(const QDate& day) { return u"%1-%2"_s.arg(day.year()).arg(day.month()); }

std::optional<QDate> recapNoticeDue(const QDateTime& now, bool noticeOn, const QString& notifiedFor) {
  const QDate today = now.date();
  if (!noticeOn || today.day() > 4 || notifiedFor == recapNoticeKey(today)) return std::nullopt;
  return previousMonthStart(today);
}

}  // namespace pylo
