#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

// One licence of the notices: the packages it covers and its text.
struct LicenseNotice {
  QStringList packages;
  QString text;

  bool operator==(const LicenseNotice&) const = default;
};

// A paragraph of a licence text as the notices page lays it out: its lines as they stand, and
// its indent level (the leading spaces of its first line, two per level).
struct LicenseParagraph {
  QString text;
  int indent = 0;

  bool operator==(const LicenseParagraph&) const = default;
};

// A text split at its blank lines; CR LF counts as LF.
QList<LicenseParagraph> licenseParagraphs(const QString& text);

// Every entry that names one package, in the order the registry gave them.
struct LicensedPackage {
  QString name;
  QList<LicenseNotice> entries;
};

// Entries grouped by their trimmed package names (names of only spaces dropped), sorted by
// their lower-case forms and, for names equal but for case, by their code units.
QList<LicensedPackage> groupLicenses(const QList<LicenseNotice>& entries);

// Reads a collector's entries; it runs in a background worker, so it touches nothing but files.
using LicenseCollector = std::function<QList<LicenseNotice>()>;

// The process-wide list of licence collectors. Collectors are added at start-up and never
// removed; nothing is read until someone asks for the entries.
class LicenseRegistry {
 public:
  static void add(LicenseCollector collector);
  static QList<LicenseCollector> collectors();
  // For tests: the registry as a fresh process has it.
  static void clear();
};

// Every registered entry grouped by package, read in a worker; none when the collectors failed
// or took longer than `limit`.
QCoro::Task<std::optional<QList<LicensedPackage>>> collectLicenses(
    std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace pylo
