#include "domain/listening/day_part.h"

namespace pylo {

QString dayPartName(DayPart part) {
  switch (part) {
    case DayPart::morning: return QStringLiteral("morning");
    case DayPart::afternoon: return QStringLiteral("afternoon");
    case DayPart::evening: return QStringLiteral("evening");
    case DayPart::night: break;
  }
  return QStringLiteral("night");
}

DayPart dayPartOfHour(int hour) {
  if (hour >= 5 && hour <= 11) return DayPart::morning;
  if (hour >= 12 && hour <= 16) return DayPart::afternoon;
  if (hour >= 17 && hour <= 21) return DayPart::evening;
  return DayPart::night;
}

}  // namespace pylo
