#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include "ui/stats/stats_share_card.h"

namespace pylo {

struct ActionScope;

// The statistics card's sheet for one period's count: the card, the icons switch, Close and
// Share. Completes when the sheet closes.
QCoro::Task<> showStatsShareCard(ActionScope scope, StatsCardFacts facts, QString periodTitle);

}  // namespace pylo
