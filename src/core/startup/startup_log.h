#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pylo {

// The folder of "pylo-startup.log": the system temporary folder except on Linux, where it
// is $XDG_RUNTIME_DIR when that is an existing private folder of this user, else "pylo" in
// the cache folder ($XDG_CACHE_HOME or ~/.cache), made with mode 0700. None when no folder
// can be used.
std::optional<QString> startupLogFolder(const QProcessEnvironment& environment, bool linuxHost,
                                        const QString& temporaryFolder);

// Error texts as they may be logged and copied: the query, fragment and credentials of
// every address in them are dropped.
QString withoutSecrets(const QString& text);

// What the application module did from its first instruction on, in memory and in
// "pylo-startup.log". Process-wide; UI thread only.
class StartupLog {
 public:
  // Starts a run: the clock from zero, the lines and the once-set empty, and the file in
  // `folder` (when given) created or emptied, opened without following links. Any error
  // leaves the log in memory only.
  static void begin(const QString& firstLine, const std::optional<QString>& folder);
  static void note(const QString& line);
  static void once(const QString& line);
  static std::optional<QString> path();
  static QStringList lines();
  static QString transcript();
  static qint64 elapsedMs();

  // Replaces the stopwatch (tests); an empty function restores the real one.
  static void setClock(std::function<qint64()> elapsedMs);
};

}  // namespace pylo
