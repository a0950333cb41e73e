#include "data/update/app_version.h"

#include <QDebug>
#include <QRegularExpression>
#include <exception>
#include <optional>

#include "core/async/completion.h"
#include "core/util/timer_source.h"
#include "data/update/build_facts.h"
#include "data/update/build_revision.h"
#include "data/update/deadline.h"

namespace pylo {
namespace {

constexpr std::chrono::milliseconds kUserAgentWait{2000};
constexpr std::chrono::milliseconds kUserAgentRead{5000};

struct VersionCache {
  std::optional<AppVersion> cached;
  PackageReader reader;
  TimerSource* timers = nullptr;
};

VersionCache& versionCache() {
  static VersionCache cache;
  return cache;
}

QCoro::Task<Expected<PackageInfo, QString>> readBuilt() { co_return builtPackageInfo(); }

QString errorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

void logLine(const QString& line) { qWarning().noquote() << line; }

}  // namespace

PackageInfo builtPackageInfo() {
  return {QStringLiteral(PYLO_BUILD_VERSION), QString::number(PYLO_BUILD_NUMBER)};
}

QString buildRevision() { return QStringLiteral(PYLO_BUILD_REVISION); }

void AppVersion::useReader(PackageReader reader, TimerSource* timers) {
  versionCache().reader = std::move(reader);
  versionCache().timers = timers;
}

void AppVersion::forgetCached() { versionCache().cached.reset(); }

QCoro::Task<AppVersion> AppVersion::load(std::chrono::milliseconds deadline) {
  VersionCache& cache = versionCache();
  // A copy: what co_return is handed is moved out.
  if (cache.cached) co_return AppVersion(*cache.cached);
  // The reader stays in the cache while its read runs, even when the deadline gives up on it.
  QCoro::Task<Expected<PackageInfo, QString>> reading = cache.reader ? cache.reader() : readBuilt();
  TimerSource& timers = cache.timers ? *cache.timers : TimerSource::system();
  std::optional<Expected<PackageInfo, QString>> read;
  try {
    read = co_await withinLimit(std::move(reading), deadline, timers);
  } catch (...) {
    read.emplace(Unexpected{errorText(std::current_exception())});
  }
  if (!read) {
    logLine(QStringLiteral("Pylo: the package version took too long to read"));
    co_return AppVersion{};
  }
  if (!*read) {
    logLine(QStringLiteral("Pylo: could not read the package version (") + read->error() + u')');
    cache.cached = AppVersion{};
    co_return AppVersion{};
  }
  const AppVersion version{read->value().version, buildNumberCode(read->value().buildNumber)};
  cache.cached = version;
  co_return version;
}

QString AppVersion::label() const {
  return QStringLiteral("Pylo ") + version + QStringLiteral(" (") + QString::number(build) +
         QStringLiteral(") \u00B7 ") + buildRevision();
}

int buildNumberCode(const QString& text) {
  bool ok = false;
  const int whole = text.toInt(&ok);
  if (ok) return whole;
  static const QRegularExpression pointed(QStringLiteral("^([0-9]+)\\.[0-9]+$"));
  const QRegularExpressionMatch match = pointed.match(text);
  if (!match.hasMatch()) return 0;
  return match.captured(1).toInt();
}

QString appUserAgent(const QString& version, const QString& contact) {
  QString kept;
  for (const QChar c : version) {
    const char16_t u = c.unicode();
    const bool allowed = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '.' ||
                         u == '+' || u == '-';
    if (allowed) kept.append(c);
  }
  if (kept.isEmpty()) return QStringLiteral("Pylo (") + contact + u')';
  return QStringLiteral("Pylo/") + kept + QStringLiteral(" (") + contact + u')';
}

// One read of the version text, shared by the requests made while it runs.
struct UserAgentRead {
  Completion<QString> done;
  bool endedEmpty = false;
};

struct AppUserAgent::State {
  Formatter formatter;
  VersionLoader loader;
  TimerSource* timers = nullptr;
  // None before the first request and after a read that gave no version.
  std::shared_ptr<UserAgentRead> read;
};

namespace {

QCoro::Task<QString> loadVersionText() {
  const AppVersion version = co_await AppVersion::load(kUserAgentRead);
  co_return version.version;
}

QCoro::Task<> readOnce(std::shared_ptr<UserAgentRead> read, AppUserAgent::VersionLoader loader) {
  QString text;
  try {
    text = co_await (loader ? loader() : loadVersionText());
  } catch (...) {
    logLine(QStringLiteral("Pylo: could not read the version for the user agent (") +
            errorText(std::current_exception()) + u')');
  }
  read->endedEmpty = text.isEmpty();
  read->done.complete(text);
}

QCoro::Task<QString> awaitText(Completion<QString> done) { co_return co_await done; }

QCoro::Task<QString> userAgentValue(std::shared_ptr<AppUserAgent::State> state) {
  if (state->read && state->read->endedEmpty) state->read.reset();
  if (!state->read) {
    state->read = std::make_shared<UserAgentRead>();
    readOnce(state->read, state->loader);
  }
  const std::shared_ptr<UserAgentRead> read = state->read;
  TimerSource& timers = state->timers ? *state->timers : TimerSource::system();
  const std::optional<QString> text = co_await withinLimit(awaitText(read->done), kUserAgentWait, timers);
  if (!text) co_return state->formatter(QString());
  if (text->isEmpty() && state->read == read) state->read.reset();
  co_return state->formatter(*text);
}

}  // namespace

AppUserAgent::AppUserAgent(Formatter formatter, VersionLoader loader, TimerSource* timers)
    : state_(std::make_shared<State>(State{std::move(formatter), std::move(loader), timers, nullptr})) {}

AppUserAgent::~AppUserAgent() = default;

QCoro::Task<QString> AppUserAgent::value() { return userAgentValue(state_); }

}  // namespace pylo
