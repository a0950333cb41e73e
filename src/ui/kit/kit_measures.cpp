#include "ui/kit/kit_measures.h"

#include <algorithm>

#include "core/text/formatting.h"
#include "core/theme/pylo_type.h"
#include "l10n/messages.h"

namespace pylo {

qreal chipHeightOf(double textScale) {
  PyloTextStyle label;
  label.size = 12;
  label.weight = 600;
  return PyloType::lineHeight(PyloTextContext{textScale}, label) + 16;
}

qreal chipStripHeightOf(double textScale) { return chipHeightOf(textScale) + 4; }

std::optional<qreal> busyFractionOf(qint64 done, qint64 total) {
  if (total <= 0) return std::nullopt;
  return std::clamp(qreal(done) / qreal(total), qreal(0), qreal(1));
}

QString busyLineOf(bool hasScanCount, qint64 songsFound) {
  const L& l = L::of();
  if (hasScanCount && songsFound > 0) return l.icuFoundSoFar(counts()->songs(songsFound));
  return l.cmReadingSongs();
}

QVariant KitMeasures::busyFraction(qint64 done, qint64 total) {
  const std::optional<qreal> fraction = busyFractionOf(done, total);
  return fraction ? QVariant(*fraction) : QVariant();
}

}  // namespace pylo
