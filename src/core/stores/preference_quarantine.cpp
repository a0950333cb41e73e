#include "core/stores/preference_quarantine.h"

#include <QDebug>

#include "core/startup/crash_reports.h"
#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"

namespace pylo {

void quarantineCorruptPref(Preferences& preferences, const QString& key, const QString& rawText,
                           const StoredValueError& error, bool tell) {
  const QString aside = key + QStringLiteral(".corrupt");
  if (!preferences.contains(aside)) preferences.setString(aside, rawText);
  preferences.remove(key);
  if (tell) QuarantineNotice::record(preferences, key);
  qDebug().noquote() << QStringLiteral("Pylo: %1 unreadable — quarantined to %2 (%3)").arg(key, aside, error.shape());
  CrashReports::record(QStringLiteral("store \"%1\" corrupt, quarantined: %2").arg(key, error.shape()), QString(),
                       false);
}

}  // namespace pylo
