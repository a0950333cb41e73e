#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "domain/changelog/changelog.h"

namespace pylo {

// Blocks as the notes' QML draws them: {kind ("version", "section", "bullet", "paragraph"),
// text}; a version heading worded for `localeTag` (its date in the locale's long form).
QVariantList changelogRows(const QList<ChangelogBlock>& blocks, const QString& localeTag = QStringLiteral("en"));

// «1.4.0 — 2 March 2025» with its English date in the locale's long date; unchanged for English
// locales and for a heading whose date does not read.
QString changelogHeading(const QString& heading, const QString& localeTag);

}  // namespace pylo
