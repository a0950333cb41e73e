#include "state/library/library_status.h"

#include <algorithm>

#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "core/text/formatting.h"

namespace pylo {

QString libraryStatusText(LibraryStatus status) {
  switch (status) {
    case LibraryStatus::loading: return QStringLiteral("LibraryStatus.loading");
    case LibraryStatus::noFolders: return QStringLiteral("LibraryStatus.noFolders");
    case LibraryStatus::permissionDenied: return QStringLiteral("LibraryStatus.permissionDenied");
    case LibraryStatus::scanning: return QStringLiteral("LibraryStatus.scanning");
    case LibraryStatus::ready: return QStringLiteral("LibraryStatus.ready");
  }
  return {};
}

QString scanStatusLabel(const ScanStatus& scan) {
  if (scan.status == LibraryStatus::scanning) {
    if (scan.hasScanCount()) return appLines()->scanningFound(counts()->songs(scan.songsFound()));
    return appWords()->awScanning;
  }
  const QString count = counts()->songs(scan.visible);
  if (!scan.lastScanAt) return count;
  const qint64 minutes = std::max<qint64>(0, (scan.now - *scan.lastScanAt) / 60000);
  QString when;
  if (minutes < 1)
    when = appWords()->awScannedJustNow;
  else if (minutes < 60)
    when = appLines()->scannedMinsAgo(minutes);
  else
    when = appLines()->scannedHoursAgo(minutes / 60);
  return count + QStringLiteral(" \u00B7 ") + when;
}

}  // namespace pylo
