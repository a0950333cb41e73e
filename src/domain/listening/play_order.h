#pragma once

#include <QStringList>

#include "core/util/ordered_map.h"
#include "domain/listening/day_part.h"

namespace pylo {

// Ids most plays first; equal counts keep their insertion order.
QStringList idsByPlays(const OrderedMap<qint64>& counts);
// The ids played at least once in that part of the day, most plays first.
QStringList idsForDayPart(const OrderedMap<OrderedMap<qint64>>& plays, DayPart part);

}  // namespace pylo
