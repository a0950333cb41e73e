#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pylo {

class LyricsStore;

// The timing nudge's steps, in the order shown.
inline const QList<int> kLyricsNudgeSteps{-500, -100, 100, 500};

// A number with its sign: "+" above 0, the minus sign U+2212 below, nothing at 0; one decimal.
QString signedNumber(double value);
// Milliseconds as signed seconds with one decimal in the catalogue's "{seconds} s".
QString nudgeSeconds(qint64 ms);
// The labels of the four steps.
QStringList nudgeStepLabels();
// The song's offset as signed seconds, or "As timed" at 0.
QString offsetLabel(qint64 offsetMs);
// Adds the step of that index to the song's offset, read from the store now.
void nudgeOffset(LyricsStore& store, const QString& trackId, int stepIndex);

}  // namespace pylo
