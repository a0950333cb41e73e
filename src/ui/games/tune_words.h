#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/games/tune_round.h"

namespace pylo {

// What the squares of a row of tries say to a screen reader, one line per fact.
QString tuneTriesLabel(const QList<TuneTry>& tries);
// The tries as the numbers of their kinds (wrong 0, skipped 1, right 2) for the squares.
QVariantList tuneTryCodes(const QList<TuneTry>& tries);
// A toast with an optional action and its label, as the games' screens show them.
using GameToast = std::function<void(const QString& message, std::function<void()> action, const QString& label)>;
// After a round page closed with the music paused: a toast offers it back; nothing resumes it
// by itself. The action does nothing once `owner` is gone.
void offerMusicBack(const GameToast& toast, QObject* owner, std::function<QCoro::Task<>()> resume);

// The day in the language's own form of an ICU skeleton ("MMMd", "yMMMd").
QString gameDateText(const QString& localeName, const QDate& day, const char* skeleton);

// A day's result as the dark score card shows it and the text shared beside it.
struct GameScoreCard {
  QList<TuneTry> tries;
  int count = tuneTries;
  QString title;
  QDate day;
  int streak = 0;
  QString prefix;  // placed before the streak when given
  QString stem;    // the first part of the picture's file name
  QString shareText;
};
// What the score card's QML reads: tries (codes), count, title, date, streak, stem, shareText.
QVariantMap scoreCardFacts(const GameScoreCard& card);

// "Pylo Name that tune · Mar 5 · 🟥⬛🟩⬜⬜⬜ · streak 3"
QString tuneShareText(const QDate& day, const QList<TuneTry>& tries, int streak);
GameScoreCard tuneScoreCard(const QDate& day, const QList<TuneTry>& tries, int streak);

// Seconds per won round with at most one decimal, in the catalogue's locale.
QString tuneAverageSeconds(int secondsWon, int won);

}  // namespace pylo
