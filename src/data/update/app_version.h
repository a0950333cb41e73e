#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

class TimerSource;

// What the package says of itself: its version name and its build-number text.
struct PackageInfo {
  QString version;
  QString buildNumber;
};

// Reads the package information; a failure is its error's text.
using PackageReader = std::function<QCoro::Task<Expected<PackageInfo, QString>>()>;

// The running program's version name and build number (0 when unknown), read once per run.
struct AppVersion {
  QString version;
  int build = 0;

  bool operator==(const AppVersion&) const = default;

  // The cached version, else a fresh read within `deadline`. A read that times out caches
  // nothing (the next call reads again); one that fails caches the empty version.
  static QCoro::Task<AppVersion> load(std::chrono::milliseconds deadline = std::chrono::seconds(5));
  // "Pylo 2.4.1 (6607) · 1a2b3c4".
  QString label() const;

  // Where the package information comes from, and the clock of the deadlines; tests replace
  // them and forget the cached value.
  static void useReader(PackageReader reader, TimerSource* timers = nullptr);
  static void forgetCached();
};

// The package information this build fixed into itself.
PackageInfo builtPackageInfo();
// The seven hexadecimal digits of the source revision of this build.
QString buildRevision();

// "6607" gives 6607, "6607.2" gives 6607, anything else 0.
int buildNumberCode(const QString& text);

// "Pylo/2.4.1 (contact)", with the version kept to 0-9, A-Z, a-z, ".", "+" and "-"; without a
// version left, "Pylo (contact)".
QString appUserAgent(const QString& version, const QString& contact);

// A client's user agent: one read of the version shared by its requests, waited for at most
// 2 s (a user agent without a version until it is there); an empty read is tried again.
class AppUserAgent {
 public:
  using Formatter = std::function<QString(const QString& version)>;
  using VersionLoader = std::function<QCoro::Task<QString>()>;

  AppUserAgent(Formatter formatter, VersionLoader loader = {}, TimerSource* timers = nullptr);
  ~AppUserAgent();

  QCoro::Task<QString> value();

  // Shared with the requests still running, so that they outlive the client.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace pylo
