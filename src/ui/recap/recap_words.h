#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "core/text/dates.h"
#include "domain/listening/recap.h"

namespace pylo {

class L;

// The texts of a recap, in the catalogue's language.
namespace recap_words {

// "March 2025" for a month, "2025" for a year.
QString scopeLabel(const UiLocale& locale, const RecapScope& scope);
// The select key of the texts that speak of the scope: "year" or "month".
QString scopeKind(const RecapScope& scope);
// Whole minutes below an hour, else whole hours.
QString timeTotal(const L& l, qint64 ms);
// The sentence of the day part with its share; empty without listening.
QString dayPartLine(const L& l, const RecapData& data);
// A source's display name.
QString sourceName(const L& l, const QString& source);
// "75%", or "—" while nothing ended.
QString completionText(int completion);

// The eleven slides, each a map of what it shows (see the recap page):
// "kind" and, as the slide has them, "label", "big", "title", "body", "initial", "source",
// "ownSource", "rows" (rank and title).
QVariantList slides(const L& l, const UiLocale& locale, const RecapScope& scope, const RecapData& data);
// The summary card: "head", "time", "timeSub" and "rows" (label and value); no completion row
// while nothing ended.
QVariantMap summary(const L& l, const UiLocale& locale, const RecapScope& scope, const RecapData& data);

}  // namespace recap_words

}  // namespace pylo
