#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace pylo {

enum class LibraryStatus { loading, noFolders, permissionDenied, scanning, ready };
QString libraryStatusText(LibraryStatus status);
// A load or a scan is running (or, before the first load, about to run).
inline bool loadingOrScanning(LibraryStatus status) {
  return status == LibraryStatus::loading || status == LibraryStatus::scanning;
}

// What the one-line scan status is made of.
struct ScanStatus {
  LibraryStatus status = LibraryStatus::loading;
  // Songs announced as found in the running scan; absent until the first announcement.
  std::optional<qsizetype> found;
  qsizetype visible = 0;
  std::optional<qint64> lastScanAt;
  qint64 now = 0;

  bool hasScanCount() const {
    return loadingOrScanning(status) && found.has_value();
  }
  qsizetype songsFound() const { return hasScanCount() ? *found : visible; }
};

// "Scanning…", the count found so far, or the song count and how long ago the last scan ran.
QString scanStatusLabel(const ScanStatus& scan);

}  // namespace pylo
