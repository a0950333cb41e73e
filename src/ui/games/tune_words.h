#pragma once

#include <QList>
#include <QString>
#include <QObject>
#include <QVariantList>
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

// Seconds per won round with at most one decimal, in the catalogue's locale.
QString tuneAverageSeconds(int secondsWon, int won);

}  // namespace pylo
