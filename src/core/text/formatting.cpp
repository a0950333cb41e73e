#include "core/text/formatting.h"

#include <cmath>

#include "core/text/app_words.h"
#include "core/text/shared_holder.h"
#include "l10n/lookup.h"

namespace pylo {
namespace {

constexpr qint64 msPerDay = 24 * 60 * 60 * 1000;

SharedWords<Counts>& countsHolder() {
  static SharedWords<Counts> holder(Counts::english());
  return holder;
}

// Halves away from zero.
qint64 roundedDivision(qint64 value, qint64 divisor) { return std::llround(double(value) / double(divisor)); }

// Whole days elapsed from added to now, truncated towards zero.
qint64 daysBetween(const QDateTime& added, const QDateTime& now) { return added.msecsTo(now) / msPerDay; }

}  // namespace

QString plural(qint64 n, const QString& word) {
  return QString::number(n) + u' ' + word + (n == 1 ? QString() : QStringLiteral("s"));
}

Counts Counts::english() { return of(L(l10n::Language::en)); }

Counts Counts::of(const L& catalogue) {
  const L l = catalogue;
  Counts c;
  c.songs = [l](qint64 n) { return l.countSongs(n); };
  c.tracks = [l](qint64 n) { return l.countTracks(n); };
  c.plays = [l](qint64 n) { return l.countPlays(n); };
  c.albums = [l](qint64 n) { return l.countAlbums(n); };
  c.artists = [l](qint64 n) { return l.countArtists(n); };
  c.playlists = [l](qint64 n) { return l.countPlaylists(n); };
  c.episodes = [l](qint64 n) { return l.countEpisodes(n); };
  c.shows = [l](qint64 n) { return l.countShows(n); };
  c.skips = [l](qint64 n) { return l.countSkips(n); };
  c.groups = [l](qint64 n) { return l.countGroups(n); };
  c.duplicates = [l](qint64 n) { return l.countDuplicates(n); };
  c.tags = [l](qint64 n) { return l.countTags(n); };
  c.requests = [l](qint64 n) { return l.countRequests(n); };
  c.minutes = [l](qint64 n) { return l.countMinutes(n); };
  c.mins = [l](qint64 n) { return l.countMins(n); };
  c.hrs = [l](qint64 n) { return l.countHrs(n); };
  c.hoursShort = [l](qint64 n) { return l.countHShort(n); };
  c.days = [l](qint64 n) { return l.countDays(n); };
  c.daysAgo = [l](qint64 n) { return l.countDaysAgo(n); };
  c.weeks = [l](qint64 n) { return l.countWeeks(n); };
  c.underMinute = l.fmtUnderMinute();
  return c;
}

std::shared_ptr<const Counts> counts() { return countsHolder().get(); }

void setCounts(Counts words) { countsHolder().set(std::move(words)); }

ScreenFormatWords ScreenFormatWords::english() { return of(L(l10n::Language::en)); }

ScreenFormatWords ScreenFormatWords::of(const L& catalogue) {
  const L l = catalogue;
  ScreenFormatWords w;
  w.fmtShortSeconds = [l](qint64 s) { return l.fmtShortSeconds(s); };
  w.fmtShortMinutes = [l](qint64 m) { return l.fmtShortMinutes(m); };
  w.fmtShortHoursMinutes = [l](qint64 h, qint64 m) { return l.fmtShortHoursMinutes(h, m); };
  w.stToday = l.stToday();
  w.stYesterday = l.stYesterday();
  w.countDaysAgo = [l](qint64 n) { return l.countDaysAgo(n); };
  return w;
}

QString fmtSeconds(qint64 seconds) {
  const qint64 s = std::max<qint64>(seconds, 0);
  return QString::number(s / 60) + u':' + QStringLiteral("%1").arg(s % 60, 2, 10, QChar(u'0'));
}

QString fmtMs(qint64 ms) { return fmtSeconds(roundedDivision(ms, 1000)); }

QString fmtDuration(std::chrono::milliseconds duration) {
  return fmtSeconds(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

QString fmtTotalTime(std::chrono::milliseconds duration) {
  using namespace std::chrono;
  const auto c = counts();
  const qint64 totalMinutes = duration_cast<minutes>(duration).count();
  const qint64 totalHours = duration_cast<hours>(duration).count();
  const qint64 totalDays = totalHours / 24;
  if (totalMinutes < 1) return c->underMinute;
  if (totalMinutes < 60) return c->mins(totalMinutes);
  if (totalHours < 24) {
    const qint64 m = totalMinutes - 60 * totalHours;
    return m == 0 ? c->hrs(totalHours) : c->hrs(totalHours) + u' ' + c->mins(m);
  }
  if (totalDays < 7) {
    const qint64 h = totalHours - 24 * totalDays;
    return h == 0 ? c->days(totalDays) : c->days(totalDays) + u' ' + c->hrs(h);
  }
  const qint64 weeks = totalDays / 7;
  const qint64 rest = totalDays % 7;
  return rest == 0 ? c->weeks(weeks) : c->weeks(weeks) + u' ' + c->days(rest);
}

QString listenTimeShort(const ScreenFormatWords& words, qint64 ms) {
  const qint64 minutes = ms / 60000;
  if (minutes < 1) return words.fmtShortSeconds(ms / 1000);
  if (minutes >= 60) return words.fmtShortHoursMinutes(ms / 3600000, minutes % 60);
  return words.fmtShortMinutes(minutes);
}

QString fmtBytes(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
  static const char16_t* const units[] = {u"KB", u"MB", u"GB"};
  double x = double(bytes) / 1024;
  int unit = 0;
  while (x >= 1024 && unit < 2) {
    x /= 1024;
    ++unit;
  }
  const QString number = x < 10 ? QString::number(x, 'f', 1) : QString::number(std::llround(x));
  return number + u' ' + QString::fromUtf16(units[unit]);
}

QString addedBucket(const QDateTime& added, const QDateTime& now) {
  return addedBucket(added.toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
}

QString addedBucket(qint64 addedMs, qint64 nowMs) {
  const auto w = appWords();
  const qint64 d = (nowMs - addedMs) / msPerDay;
  if (d <= 1) return w->stToday;
  if (d <= 7) return w->awThisWeek;
  if (d <= 31) return w->bkThisMonth;
  if (d <= 90) return w->bkLastFewMonths;
  return w->bkEarlier;
}

QString addedAgoLabel(const QDateTime& added, const QDateTime& now) {
  const qint64 d = daysBetween(added, now);
  return d > 1 ? counts()->daysAgo(d) : appWords()->stToday;
}

QString greetingForHour(int hour) {
  const auto w = appWords();
  if (hour <= 11) return w->greetMorning;
  if (hour <= 17) return w->greetAfternoon;
  return w->greetEvening;
}

QString episodeLength(qint64 ms) {
  if (ms < 1) return QString();
  const auto c = counts();
  const qint64 m = roundedDivision(ms, 60000);
  if (m < 60) return c->mins(m);
  const qint64 h = m / 60;
  const qint64 r = m % 60;
  return r == 0 ? c->hoursShort(h) : c->hoursShort(h) + u' ' + c->mins(r);
}

QString episodeDate(const ScreenFormatWords& words, const UiLocale& locale, const std::optional<QDateTime>& published,
                    const QDateTime& now) {
  if (!published) return QString();
  const QDate day = published->toLocalTime().date();
  const QDate today = now.toLocalTime().date();
  // Calendar days, so that a day shortened by a clock change still counts as one.
  const qint64 d = day.daysTo(today);
  if (d < 1) return words.stToday;
  if (d == 1) return words.stYesterday;
  if (d < 7) return words.countDaysAgo(d);
  QString text = dayAndMonth(locale, *published);
  if (day.year() != today.year()) text += u' ' + QString::number(day.year());
  return text;
}

}  // namespace pylo
