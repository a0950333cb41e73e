#pragma once

#include <QDate>
#include <QString>

namespace pylo {

// A calendar date with the full month name (CLDR skeleton "yMMMMd") in the locale of the tag.
QString longDateIn(const QString& localeTag, QDate date);

}  // namespace pylo
