#pragma once

#include <QString>
#include <array>

namespace pylo {

// The four parts of the day the play counts keep; not the six parts of the listen log.
enum class DayPart { morning, afternoon, evening, night };

inline constexpr std::array<DayPart, 4> kDayParts{DayPart::morning, DayPart::afternoon, DayPart::evening,
                                                 DayPart::night};

// The stored name: "morning", "afternoon", "evening", "night".
QString dayPartName(DayPart part);
// 5-11 morning, 12-16 afternoon, 17-21 evening, every other hour night.
DayPart dayPartOfHour(int hour);

}  // namespace pylo
