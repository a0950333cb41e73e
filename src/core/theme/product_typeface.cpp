#include "core/theme/product_typeface.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace pylo {

namespace {
const QStringList weights = {QStringLiteral("Regular"), QStringLiteral("Medium"), QStringLiteral("SemiBold"),
                             QStringLiteral("Bold")};
}  // namespace

std::optional<QString> registerProductTypeface(const QString& folder) {
  std::optional<QString> family;
  for (const QString& weight : weights) {
    QFile file(QDir(folder).filePath(QStringLiteral("LeagueSpartan-") + weight + QStringLiteral(".otf")));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty() && !family) family = families.first();
  }
  if (!family) {
    qWarning().noquote() << "Pylo: the heading typeface is not installed (no fonts in " + folder + ")";
    return std::nullopt;
  }
  QFont::insertSubstitution(QStringLiteral("Outfit"), *family);
  return family;
}

}  // namespace pylo
