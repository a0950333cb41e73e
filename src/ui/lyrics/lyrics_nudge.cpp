#include "ui/lyrics/lyrics_nudge.h"

#include <cmath>

#include "data/lyrics/lyrics_store.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString signedNumber(double value) {
  const double tenths = std::round(value * 10) / 10;
  if (tenths > 0) return u"+"_s + QString::number(tenths, 'f', 1);
  if (tenths < 0) return u"\u2212"_s + QString::number(-tenths, 'f', 1);
  return QString::number(0.0, 'f', 1);
}

QString nudgeSeconds(qint64 ms) { return L::of().karSeconds(signedNumber(double(ms) / 1000.0)); }

QString offsetLabel(qint64 offsetMs) { return offsetMs != 0 ? nudgeSeconds(offsetMs) : L::of().karTimingAsIs(); }

void nudgeOffset(LyricsStore& store, const QString& trackId, int stepIndex) {
  if (stepIndex < 0 || stepIndex >= kLyricsNudgeSteps.size()) return;
  store.setOffset(trackId, store.offsetFor(trackId) + kLyricsNudgeSteps[stepIndex]);
}

QStringList nudgeStepLabels() {
  QStringList labels;
  for (int step : kLyricsNudgeSteps) labels.append(nudgeSeconds(step));
  return labels;
}

}  // namespace pylo
