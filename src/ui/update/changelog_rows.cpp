#include "ui/update/changelog_rows.h"

#include <QLocale>
#include <QStringList>
#include <QVariantMap>

#include "core/text/long_date.h"
#include "core/text/word_joiners.h"

namespace pylo {

QString changelogHeading(const QString& heading, const QString& localeTag) {
  static const QString dash = QStringLiteral(" \u2014 ");
  const QStringList parts = heading.split(dash);
  if (parts.size() != 2 || localeTag.startsWith(QLatin1String("en"))) return heading;
  const QDate date = QLocale(QLocale::English).toDate(parts.at(1).trimmed(), QStringLiteral("d MMMM yyyy"));
  if (!date.isValid()) return heading;
  return parts.at(0) + dash + joinKoreanWords(longDateIn(localeTag, date));
}

QVariantList changelogRows(const QList<ChangelogBlock>& blocks, const QString& localeTag) {
  QVariantList rows;
  rows.reserve(blocks.size());
  for (const ChangelogBlock& block : blocks) {
    const QString text = block.kind == ChangelogBlockKind::version ? changelogHeading(block.text, localeTag) : block.text;
    rows.append(QVariantMap{{QStringLiteral("kind"), nameOf(block.kind)}, {QStringLiteral("text"), text}});
  }
  return rows;
}

}  // namespace pylo
