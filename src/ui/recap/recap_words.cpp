#include "ui/recap/recap_words.h"

#include "core/text/letter_case.h"
#include "core/text/vocabulary.h"
#include "l10n/messages.h"

namespace pylo::recap_words {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMinuteMs = 60000;
constexpr qint64 kHourMs = 3600000;

const QString kDash = u"\u2014"_s;

QVariantMap slide(const QString& kind, QVariantMap fields) {
  fields.insert(u"kind"_s, kind);
  return fields;
}

QVariantList topRows(const RecapData& data) {
  QVariantList rows;
  for (qsizetype i = 0; i < data.top5.size(); ++i)
    rows.append(QVariantMap{{u"rank"_s, QString::number(i + 1)}, {u"title"_s, data.top5[i].title}});
  return rows;
}

QString completionBody(const L& l, const RecapData& data) {
  if (data.completion < 0) return l.rcCompletionSoon();
  if (!data.mostSkipped) return l.rcCompletionSub();
  return l.rcMostSkipped(*data.mostSkipped);
}

QVariantMap row(const QString& label, const QString& value) {
  return {{u"label"_s, label}, {u"value"_s, value}};
}

}  // namespace

QString scopeLabel(const UiLocale& locale, const RecapScope& scope) {
  const QString year = QString::number(scope.year());
  if (!scope.isMonth()) return year;
  return fullMonth(locale, scope.month()) + u' ' + year;
}

QString scopeKind(const RecapScope& scope) { return scope.isMonth() ? u"month"_s : u"year"_s; }

QString timeTotal(const L& l, qint64 ms) {
  const qint64 minutes = ms / kMinuteMs;
  if (minutes < 60) return l.countMinutes(minutes);
  return l.countHours(ms / kHourMs);
}

QString dayPartLine(const L& l, const RecapData& data) {
  if (!data.dayPart) return {};
  const qint64 n = data.dayPartPercent;
  switch (*data.dayPart) {
    case RecapDayPart::evening: return l.rcShareAfter16(n);
    case RecapDayPart::morning: return l.rcShareBeforeNoon(n);
    case RecapDayPart::midday: return l.rcShareMidday(n);
    case RecapDayPart::night: return l.rcShareAfterMidnight(n);
  }
  return {};
}

QString sourceName(const L& l, const QString& source) {
  VocabularyWords words = VocabularyWords::english();
  words.sourceRadio = l.commonRadioAlt();
  words.sourcePodcast = l.dtPodcast();
  return sourceLabel(words, source);
}

QString completionText(int completion) { return completion < 0 ? kDash : QString::number(completion) + u'%'; }

QVariantList slides(const L& l, const UiLocale& locale, const RecapScope& scope, const RecapData& data) {
  const QString label = scopeLabel(locale, scope);
  const QString kind = scopeKind(scope);
  const QString artist = data.topArtist.value_or(QString());
  return {
      slide(u"intro"_s, {{u"title"_s, l.rcYourScopeInMusic(label)}, {u"body"_s, l.rcTapThrough(kind)}}),
      slide(u"time"_s, {{u"label"_s, l.rcTimeListened()},
                        {u"big"_s, timeTotal(l, data.totalMs)},
                        {u"body"_s, l.rcCarriedThrough(label)}}),
      slide(u"artist"_s, {{u"label"_s, l.rcArtistOfThe(kind)},
                          {u"initial"_s, data.topArtist ? initialOf(artist, locale.language) : u"?"_s},
                          {u"title"_s, data.topArtist ? artist : l.rcNobodyYet()},
                          {u"body"_s, l.rcNoOneLikeThem()}}),
      slide(u"song"_s, {{u"label"_s, l.rcSongOfThe(kind)},
                        {u"title"_s, data.topSong.value_or(l.rcStillWaiting())},
                        {u"body"_s, l.rcOnRepeatBody()}}),
      slide(u"top"_s, {{u"label"_s, l.rcTop5()},
                       {u"rows"_s, topRows(data)},
                       {u"body"_s, data.top5.isEmpty() ? l.rcPlayFirst() : QString()}}),
      slide(u"dayPart"_s, {{u"title"_s, l.rcYouAre(data.dayPart ? nameOf(*data.dayPart) : QString())},
                           {u"body"_s, data.dayPart ? dayPartLine(l, data) : l.rcAnyHour()}}),
      slide(u"streak"_s, {{u"label"_s, l.rcLongestStreak()},
                          {u"big"_s, l.countDays(data.longestStreak)},
                          {u"body"_s, l.rcLongestStreakSub()}}),
      slide(u"sessions"_s, {{u"label"_s, l.stSessions()},
                            {u"big"_s, QString::number(data.sessions)},
                            {u"body"_s, l.rcSessionsSub()}}),
      slide(u"source"_s, {{u"label"_s, l.rcFavoriteSource()},
                          {u"source"_s, data.topSource},
                          {u"ownSource"_s, data.topSource == u"pylo"_s},
                          {u"title"_s, sourceName(l, data.topSource)},
                          {u"body"_s, l.rcFavoriteSourceSub()}}),
      slide(u"completion"_s, {{u"label"_s, l.rcCompletion()},
                              {u"big"_s, completionText(data.completion)},
                              {u"body"_s, completionBody(l, data)}}),
      slide(u"summary"_s, {}),
  };
}

QVariantMap summary(const L& l, const UiLocale& locale, const RecapScope& scope, const RecapData& data) {
  QVariantList rows{row(l.rcTopArtist(), data.topArtist.value_or(kDash)),
                    row(l.rcTopSong(), data.topSong.value_or(kDash)),
                    row(l.stStreak(), l.countDays(data.longestStreak)),
                    row(l.smSource(), sourceName(l, data.topSource))};
  if (data.completion >= 0) rows.append(row(l.rcCompletion(), completionText(data.completion)));
  return {{u"head"_s, l.rcPyloScope(scopeLabel(locale, scope))},
          {u"time"_s, timeTotal(l, data.totalMs)},
          {u"timeSub"_s, l.rcOfMusicThisYear()},
          {u"rows"_s, rows}};
}

}  // namespace pylo::recap_words
