#include "ui/games/tune_words.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <cmath>

#include "l10n/messages.h"

namespace pylo {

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

}  // namespace pylo
