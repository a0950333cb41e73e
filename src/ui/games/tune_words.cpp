#include "ui/games/tune_words.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <cmath>

#include "core/text/icu_text.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString tuneTriesLabel(const QList<TuneTry>& tries) {
  const L& l = L::of();
  if (tries.isEmpty()) return l.gmSquaresNoTries();
  QStringList lines;
  if (tries.last() == TuneTry::right)
    lines.append(l.gmSquaresNamed(tries.size()));
  else if (tries.size() >= tuneTries)
    lines.append(l.gmSquaresMissed());
  const qint64 wrong = tries.count(TuneTry::wrong);
  const qint64 skipped = tries.count(TuneTry::skipped);
  if (wrong > 0) lines.append(l.gmSquaresWrong(wrong));
  if (skipped > 0) lines.append(l.gmSquaresSkipped(skipped));
  return lines.join(u'\n');
}

QVariantList tuneTryCodes(const QList<TuneTry>& tries) {
  QVariantList codes;
  for (const TuneTry one : tries) codes.append(int(one));
  return codes;
}

void offerMusicBack(const GameToast& toast, QObject* owner, std::function<QCoro::Task<>()> resume) {
  if (!toast) return;
  const QPointer<QObject> alive(owner);
  toast(
      L::of().gmResumeMusic(), [alive, resume] {
        if (alive) QCoro::Task<> resuming = resume();
      },
      L::of().commonPlay());
}

QString tuneAverageSeconds(int secondsWon, int won) {
  if (won <= 0) return {};
  const double average = std::round(double(secondsWon) / double(won) * 10.0) / 10.0;
  const QLocale locale(L::of().localeName());
  const bool whole = average == std::floor(average);
  return whole ? locale.toString(qint64(average)) : locale.toString(average, 'f', 1);
}

QString gameDateText(const QString& localeName, const QDate& day, const char* skeleton) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(localeName.toUtf8().constData());
  std::unique_ptr<icu::DateTimePatternGenerator> patterns(icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return day.toString(Qt::ISODate);
  const icu::UnicodeString pattern = patterns->getBestPattern(icu::UnicodeString(skeleton), status);
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) return day.toString(Qt::ISODate);
  format.setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString out;
  format.format(UDate(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()), out);
  return icutext::fromIcu(out);
}

QVariantMap scoreCardFacts(const GameScoreCard& card) {
  const L& l = L::of();
  const QString streak = l.gmStreak(card.streak);
  return {{u"tries"_s, tuneTryCodes(card.tries)},
          {u"count"_s, card.count},
          {u"title"_s, card.title},
          {u"date"_s, gameDateText(l.localeName(), card.day, "yMMMd")},
          {u"streak"_s, card.prefix.isEmpty() ? streak : card.prefix + u" · "_s + streak},
          {u"stem"_s, card.stem},
          {u"shareText"_s, card.shareText}};
}

QString tuneShareText(const QDate& day, const QList<TuneTry>& tries, int streak) {
  const L& l = L::of();
  return u"Pylo "_s + l.gmNameThatTune() + u" · "_s + gameDateText(l.localeName(), day, "MMMd") + u" · "_s +
         tuneSquares(tries) + u" · "_s + l.gmStreak(streak);
}

GameScoreCard tuneScoreCard(const QDate& day, const QList<TuneTry>& tries, int streak) {
  return GameScoreCard{tries, tuneTries, L::of().gmNameThatTune(), day, streak, {}, u"pylo_name_that_tune"_s,
                       tuneShareText(day, tries, streak)};
}

}  // namespace pylo
