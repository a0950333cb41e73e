#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "core/startup/host.h"

namespace pylo {

// Which package family the other installation belongs to.
enum class LinuxDataSource { flatpak, package };

// The data of the other package family's installation (a Flatpak's private folder, or the
// ordinary data folder the AppImage, .deb and tarball share), offered once per installation
// for a copy into this one before anything else starts.
struct LinuxDataImport {
  static constexpr const char* applicationId = "org.pylo.Pylo";
  static constexpr const char* preferencesFile = "preferences.json";
  static constexpr const char* marker = ".pylo-import-offered";
  static constexpr qint64 rewriteLimit = 64 * 1024 * 1024;

  QString target;
  QString source;
  LinuxDataSource sourceKind = LinuxDataSource::package;

  static std::optional<LinuxDataImport> find(const QHash<QString, QString>& environment, InstallKind kind,
                                             const QString& targetPath);
  // This installation has no data yet, the offer was never made and the other one has some.
  bool due() const;
  // Copies every plain file (the preferences last, then the marker); asks `stop` before each
  // file. A copy stopped or failed before its end writes no marker, so the offer comes again.
  // Gives the number of files copied, or the failure.
  std::optional<int> copy(const std::function<bool()>& stop, QString* failure = nullptr) const;
  bool decline() const;
};

// Every whole occurrence of the folder `from` (followed by "/", a quote, a backslash, white
// space or the end) replaced by `to`.
QString rewritePaths(const QString& text, const QString& from, const QString& to);

}  // namespace pylo
