#include "domain/games/tap_round.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kAfterEveryBeat = qint64(1) << 40;
constexpr int kCalibrationSkippedClicks = 4;
constexpr int kCalibrationNearMs = 290;
constexpr int kCalibrationMinTaps = 6;
constexpr int kMaxOffsetMs = 300;

std::optional<QDate> dayOf(const QString& key) {
  static const QRegularExpression shape(u"^(\\d{4})-(\\d{2})-(\\d{2})$"_s);
  const QRegularExpressionMatch match = shape.match(key);
  if (!match.hasMatch()) return std::nullopt;
  const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  if (!date.isValid()) return std::nullopt;
  return date;
}

bool isDayKey(const QString& text) {
  static const QRegularExpression shape(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
  return shape.match(text).hasMatch();
}

std::optional<qint64> count(const boost::json::object& map, const char* key) {
  const boost::json::value* field = map.if_contains(key);
  if (!field) return std::nullopt;
  if (const auto* i = field->if_int64(); i && *i >= 0) return *i;
  if (const auto* u = field->if_uint64()) return qint64(std::min<std::uint64_t>(*u, std::uint64_t(INT32_MAX)));
  return std::nullopt;
}

int countOrZero(const boost::json::object& map, const char* key, qint64 cap = INT32_MAX) {
  return int(std::min(count(map, key).value_or(0), cap));
}

std::optional<QString> text(const boost::json::object& map, const char* key) {
  const boost::json::value* field = map.if_contains(key);
  if (!field || !field->is_string()) return std::nullopt;
  return fromJsonString(field->get_string());
}

std::optional<QString> dayKey(const boost::json::object& map, const char* key) {
  std::optional<QString> value = text(map, key);
  if (value && !isDayKey(*value)) return std::nullopt;
  return value;
}

}  // namespace

QString tapDayKey(const QDate& day) { return day.toString(u"yyyy-MM-dd"_s); }

std::optional<qint64> tapDaysBetween(const QString& from, const QString& to) {
  const std::optional<QDate> a = dayOf(from);
  const std::optional<QDate> b = dayOf(to);
  if (!a || !b) return std::nullopt;
  return a->daysTo(*b);
}

TapRound::TapRound(bool daily, QString day, BeatGrid grid, qint64 start, TrackPtr track)
    : daily_(daily),
      day_(std::move(day)),
      grid_(grid),
      start_(start),
      track_(std::move(track)),
      beats_(grid_.beatsBetween(start + leadInMs, start + clipMs - tailMs)),
      hits_(beats_.size(), std::nullopt) {}

std::optional<TapJudgement> TapRound::tap(qint64 songMs) {
  if (finished_ || beats_.isEmpty()) return std::nullopt;
  if (songMs < beats_.first() - windowMs || songMs > beats_.last() + windowMs) return std::nullopt;
  advance(songMs);
  // The beats rise, so the first of two equally near ones is the earlier.
  qsizetype nearest = 0;
  for (qsizetype i = 1; i < beats_.size(); ++i) {
    if (std::abs(songMs - beats_[i]) < std::abs(songMs - beats_[nearest])) nearest = i;
  }
  const qint64 off = songMs - beats_[nearest];
  if (hits_[nearest] || std::abs(off) > windowMs) {
    stray();
    return TapJudgement{};
  }
  const BeatHit hit = std::abs(off) <= perfectMs ? BeatHit::perfect : BeatHit::good;
  hits_[nearest] = hit;
  bestCombo_ = std::max(bestCombo_, ++combo_);
  return TapJudgement{hit, int(off)};
}

void TapRound::stray() {
  ++strays_;
  combo_ = 0;
}

int TapRound::advance(qint64 songMs) {
  int marked = 0;
  for (qsizetype i = 0; i < beats_.size(); ++i) {
    if (!hits_[i] && beats_[i] + windowMs < songMs) {
      hits_[i] = BeatHit::miss;
      ++marked;
    }
  }
  if (marked > 0) combo_ = 0;
  return marked;
}

void TapRound::finish() {
  if (finished_) return;
  advance(kAfterEveryBeat);
  finished_ = true;
}

int TapRound::count(BeatHit hit) const {
  return int(std::count(hits_.begin(), hits_.end(), std::optional<BeatHit>(hit)));
}

int TapRound::perfect() const { return count(BeatHit::perfect); }
int TapRound::good() const { return count(BeatHit::good); }
int TapRound::missed() const { return count(BeatHit::miss) + strays_; }

double TapRound::accuracy() const {
  const qsizetype total = beats_.size() + strays_;
  if (total == 0) return 0.0;
  return (perfect() + 0.5 * good()) / double(total);
}

std::optional<int> calibrationOffsetMs(const QList<qint64>& clicks, const QList<qint64>& taps) {
  if (clicks.isEmpty()) return std::nullopt;
  const QList<qint64> heard = clicks.size() > kCalibrationSkippedClicks ? clicks.mid(kCalibrationSkippedClicks) : clicks;
  QList<qint64> diffs;
  for (const qint64 tap : taps) {
    qint64 nearest = heard.first();
    for (const qint64 click : heard) {
      if (std::abs(tap - click) < std::abs(tap - nearest)) nearest = click;
    }
    if (std::abs(tap - nearest) <= kCalibrationNearMs) diffs.append(tap - nearest);
  }
  if (diffs.size() < kCalibrationMinTaps) return std::nullopt;
  std::sort(diffs.begin(), diffs.end());
  const qsizetype mid = diffs.size() / 2;
  const double median = diffs.size() % 2 == 1 ? double(diffs[mid]) : (double(diffs[mid - 1]) + double(diffs[mid])) / 2.0;
  return std::clamp(int(std::round(median)), -kMaxOffsetMs, kMaxOffsetMs);
}

TapBeatStats TapBeatStats::fromJson(const boost::json::value& value) {
  const boost::json::object* map = value.if_object();
  if (!map) return {};
  TapBeatStats stats;
  stats.played = countOrZero(*map, "played");
  stats.bestAccuracy = countOrZero(*map, "bestAccuracy", 1000);
  stats.bestCombo = countOrZero(*map, "bestCombo");
  stats.streak = countOrZero(*map, "streak");
  stats.bestStreak = countOrZero(*map, "bestStreak");
  stats.lastDailyDay = dayKey(*map, "lastDailyDay");
  stats.lastPassedDay = dayKey(*map, "lastPassedDay");
  stats.lastDailySong = text(*map, "lastDailySong");
  if (const std::optional<qint64> a = count(*map, "lastDailyAccuracy")) stats.lastDailyAccuracy = int(std::min<qint64>(*a, 1000));
  if (const std::optional<qint64> c = count(*map, "lastDailyCombo")) stats.lastDailyCombo = int(*c);
  return stats;
}

TapBeatStats TapBeatStats::fromText(const QString& text) {
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(text.toStdString(), error);
  if (error) return {};
  return fromJson(value);
}

boost::json::value TapBeatStats::toJson() const {
  boost::json::object map{{"played", played},
                          {"bestAccuracy", bestAccuracy},
                          {"bestCombo", bestCombo},
                          {"streak", streak},
                          {"bestStreak", bestStreak}};
  if (lastDailyDay) map["lastDailyDay"] = toJsonString(*lastDailyDay);
  if (lastPassedDay) map["lastPassedDay"] = toJsonString(*lastPassedDay);
  if (lastDailySong) map["lastDailySong"] = toJsonString(*lastDailySong);
  if (lastDailyAccuracy) map["lastDailyAccuracy"] = *lastDailyAccuracy;
  if (lastDailyCombo) map["lastDailyCombo"] = *lastDailyCombo;
  return map;
}

QString TapBeatStats::toText() const { return QString::fromStdString(writeJson(toJson())); }

TapBeatStats TapBeatStats::started(const TapRound& round) const {
  TapBeatStats next = *this;
  ++next.played;
  if (round.daily()) {
    next.lastDailyDay = round.day();
    next.lastDailySong = round.track() ? round.track()->id : QString();
    next.lastDailyAccuracy.reset();
    next.lastDailyCombo.reset();
  }
  return next;
}

TapBeatStats TapBeatStats::finished(const TapRound& round) const {
  TapBeatStats next = *this;
  const int accuracy = int(std::round(round.accuracy() * 1000.0));
  next.bestAccuracy = std::max(bestAccuracy, accuracy);
  next.bestCombo = std::max(bestCombo, round.bestCombo());
  if (!round.daily()) return next;
  next.lastDailyAccuracy = accuracy;
  next.lastDailyCombo = round.bestCombo();
  if (!round.passed()) {
    next.streak = 0;
    return next;
  }
  const std::optional<qint64> since = lastPassedDay ? tapDaysBetween(*lastPassedDay, round.day()) : std::nullopt;
  if (since == 1) {
    next.streak = streak + 1;
  } else if (!(lastPassedDay && *lastPassedDay == round.day())) {
    next.streak = 1;
  }
  next.bestStreak = std::max(bestStreak, next.streak);
  next.lastPassedDay = round.day();
  return next;
}

bool TapBeatStats::dailyDoneOn(const QString& day) const {
  if (!lastDailyDay) return false;
  const std::optional<qint64> days = tapDaysBetween(*lastDailyDay, day);
  return days && *days <= 0;
}

int TapBeatStats::streakOn(const QString& day) const {
  if (!lastPassedDay) return 0;
  const std::optional<qint64> days = tapDaysBetween(*lastPassedDay, day);
  if (!days || *days > 1) return 0;
  return streak;
}

QString tapBeatSquares(double accuracy) {
  const double s = std::clamp(accuracy, 0.0, 1.0) * 5.0;
  QString squares;
  for (int i = 0; i < 5; ++i) squares += s >= i + 1 ? u"🟩"_s : s >= i + 0.5 ? u"🟨"_s : u"⬜"_s;
  return squares;
}

}  // namespace pylo
