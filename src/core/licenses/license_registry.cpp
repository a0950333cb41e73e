#include "core/licenses/license_registry.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

#include "core/async/workers.h"

namespace pylo {
namespace {

struct Collectors {
  QMutex mutex;
  QList<LicenseCollector> list;
};

Collectors& registry() {
  static Collectors collectors;
  return collectors;
}

int leadingSpaces(const QString& line) {
  int count = 0;
  while (count < line.size() && line.at(count) == u' ') ++count;
  return count;
}

}  // namespace

QList<LicenseParagraph> licenseParagraphs(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QList<LicenseParagraph> paragraphs;
  QStringList lines;
  const auto close = [&] {
    if (lines.isEmpty()) return;
    paragraphs.append({lines.join(u'\n'), leadingSpaces(lines.first()) / 2});
    lines.clear();
  };
  for (const QString& line : plain.split(u'\n')) {
    if (line.trimmed().isEmpty()) {
      close();
      continue;
    }
    lines.append(line);
  }
  close();
  return paragraphs;
}

QList<LicensedPackage> groupLicenses(const QList<LicenseNotice>& entries) {
  QList<LicensedPackage> packages;
  for (const LicenseNotice& entry : entries) {
    for (const QString& named : entry.packages) {
      const QString name = named.trimmed();
      if (name.isEmpty()) continue;
      auto found = std::find_if(packages.begin(), packages.end(), [&](const LicensedPackage& p) { return p.name == name; });
      if (found == packages.end()) {
        packages.append({name, {}});
        found = packages.end() - 1;
      }
      found->entries.append(entry);
    }
  }
  std::stable_sort(packages.begin(), packages.end(), [](const LicensedPackage& a, const LicensedPackage& b) {
    const QString lowerA = a.name.toLower();
    const QString lowerB = b.name.toLower();
    if (lowerA != lowerB) return lowerA < lowerB;
    return a.name < b.name;
  });
  return packages;
}

void LicenseRegistry::add(LicenseCollector collector) {
  Collectors& collectors = registry();
  const QMutexLocker lock(&collectors.mutex);
  collectors.list.append(std::move(collector));
}

QList<LicenseCollector> LicenseRegistry::collectors() {
  Collectors& collectors = registry();
  const QMutexLocker lock(&collectors.mutex);
  return collectors.list;
}

void LicenseRegistry::clear() {
  Collectors& collectors = registry();
  const QMutexLocker lock(&collectors.mutex);
  collectors.list.clear();
}

QCoro::Task<std::optional<QList<LicensedPackage>>> collectLicenses(std::chrono::milliseconds limit) {
  WorkerOptions options;
  options.deadline = limit;
  auto read = [collectors = LicenseRegistry::collectors()] {
    QList<LicenseNotice> entries;
    for (const LicenseCollector& collector : collectors) entries.append(collector());
    return groupLicenses(entries);
  };
  WorkerResult<QList<LicensedPackage>> result = co_await runWorker(std::move(read), QStringLiteral("licenses"), options);
  if (!result) {
    qWarning().noquote() << QStringLiteral("Pylo: could not collect the licences (%1)").arg(result.error().message);
    co_return std::nullopt;
  }
  co_return std::move(*result);
}

}  // namespace pylo
