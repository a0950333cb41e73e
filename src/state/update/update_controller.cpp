#include "state/update/update_controller.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>

#include "core/stores/settings_store.h"
#include "core/util/timer_source.h"
#include "data/update/app_version.h"
#include "data/update/deadline.h"
#include "data/update/manifest_client.h"
#include "data/update/update_signature.h"

namespace pylo {
namespace {

void logLine(const QString& line) { qWarning().noquote() << line; }

UpdateCheckFailure failureOf(SiteFailure kind) {
  return kind == SiteFailure::timedOut ? UpdateCheckFailure::timedOut : UpdateCheckFailure::offline;
}

}  // namespace

UpdateController::UpdateController(UpdateControllerInputs inputs, QObject* parent)
    : QObject(parent),
      settings_(inputs.settings),
      host_(std::move(inputs.host)),
      site_(std::move(inputs.site)),
      installer_(std::move(inputs.installer)),
      builtNumber_(inputs.currentBuild),
      timers_(inputs.timers),
      now_(std::move(inputs.now)) {
  if (!installer_) installer_ = std::make_unique<UpdateInstaller>(UpdateInstallerOptions{});
}

UpdateController::~UpdateController() = default;

TimerSource& UpdateController::timers() const { return timers_ ? *timers_ : TimerSource::system(); }

qint64 UpdateController::now() const { return now_ ? now_() : QDateTime::currentMSecsSinceEpoch(); }

bool UpdateController::busy() const {
  return step_ == UpdateStep::downloading || step_ == UpdateStep::checking || step_ == UpdateStep::installing;
}

bool UpdateController::enabled() const { return settings_.updateCheck(); }

void UpdateController::setEnabled(bool on) {
  settings_.setUpdateCheck(on);
  if (!on) forget();
  emit changed();
}

void UpdateController::dismiss() {
  if (latestCode_) settings_.setUpdateDismissed(*latestCode_);
  forget();
  emit changed();
}

void UpdateController::clearInstallError() {
  if (step_ != UpdateStep::failed) return;
  step_ = UpdateStep::idle;
  progress_ = 0;
  installFailure_.reset();
  emit changed();
}

// Forgets the offered update, unless an installation of it is under way.
void UpdateController::forget() {
  if (!latestCode_ || busy()) return;
  latestCode_.reset();
  latestName_.clear();
  latestSha256_.clear();
  linuxUrl_.clear();
  signatureOk_ = false;
  unseen_.clear();
}

void UpdateController::withdraw() {
  if (!latestCode_ || busy()) return;
  forget();
  emit changed();
}

void UpdateController::offer(qint64 code, QString name, QString sha256, bool signatureOk, QString linuxUrl,
                             QList<ReleaseNote> unseen) {
  latestCode_ = code;
  latestName_ = std::move(name);
  latestSha256_ = std::move(sha256);
  signatureOk_ = signatureOk;
  linuxUrl_ = std::move(linuxUrl);
  unseen_ = std::move(unseen);
  emit changed();
}

QCoro::Task<> UpdateController::check(bool force) {
  if (!checksHere()) co_return;
  if (!force && !enabled()) co_return;
  const qint64 startedAt = now();
  if (!force && startedAt - settings_.updateCheckedAt() < kCheckSpacing.count()) co_return;
  settings_.setUpdateCheckedAt(startedAt);

  const QPointer<UpdateController> alive(this);
  if (!force) {
    const Look result = co_await bounded(false);
    if (alive && result.outcome == UpdateCheckOutcome::failed) settings_.setUpdateCheckedAt(0);
    co_return;
  }
  const int run = ++checkRun_;
  checking_ = true;
  lastOutcome_ = UpdateCheckOutcome::none;
  lastFailure_.reset();
  lastStatus_ = 0;
  emit changed();
  const Look result = co_await bounded(true);
  if (!alive || run != checkRun_) co_return;
  checking_ = false;
  lastOutcome_ = result.outcome;
  lastFailure_ = result.failure;
  lastStatus_ = result.status;
  if (result.outcome == UpdateCheckOutcome::failed) settings_.setUpdateCheckedAt(0);
  emit changed();
}

QCoro::Task<UpdateController::Look> UpdateController::bounded(bool force) {
  const std::optional<Look> result = co_await withinLimit(look(force), kLookupLimit, timers());
  if (result) co_return *result;
  logLine(QStringLiteral("Pylo: update check failed (timed out)"));
  co_return Look{UpdateCheckOutcome::failed, UpdateCheckFailure::timedOut, 0};
}

QCoro::Task<UpdateController::Look> UpdateController::look(bool force) {
  const QPointer<UpdateController> alive(this);
  const AppVersion running = co_await AppVersion::load(kVersionLimit);
  if (!alive) co_return Look{};
  currentBuild_ = builtNumber_;
  const Expected<SiteAnswer, SiteError> answer =
      co_await getFromSite(site_.manifest(), kRequestLimit, timers());
  if (!alive) co_return Look{};
  if (!answer) {
    logLine(QStringLiteral("Pylo: update check failed (") + answer.error().message + u')');
    co_return Look{UpdateCheckOutcome::failed, failureOf(answer.error().kind), 0};
  }
  if (answer->status != 200) {
    logLine(QStringLiteral("Pylo: update check failed (HTTP %1)").arg(answer->status));
    co_return Look{UpdateCheckOutcome::failed, UpdateCheckFailure::server, answer->status};
  }
  const std::optional<boost::json::value> decoded = decodeManifest(answer->body, answer->contentType);
  const LatestManifest manifest = decoded ? readLatest(*decoded, site_.linuxFolder) : LatestManifest{};
  if (!manifest.readable()) {
    logLine(QStringLiteral("Pylo: update check failed (the manifest is unreadable)"));
    co_return Look{UpdateCheckOutcome::failed, UpdateCheckFailure::unreadable, 0};
  }
  if (!manifest.releases.isEmpty()) releases_ = manifest.releases;
  switch (host_.platform) {
    case HostPlatform::windows: co_return offerWindows(manifest, force, running.version);
    case HostPlatform::linux: co_return offerLinux(manifest, force, running.version);
    default: co_return offerTopLevel(manifest, force, running.version);
  }
}

UpdateController::Look UpdateController::offerWindows(const LatestManifest& manifest, bool force,
                                                      const QString& runningName) {
  if (manifest.windowsCode > 0 && manifest.windowsSha256.isEmpty()) {
    withdraw();
    return {UpdateCheckOutcome::upToDate};
  }
  const bool package = manifest.windowsCode > 0;
  const qint64 code = package ? manifest.windowsCode : manifest.code;
  const QString name = package ? manifest.windowsName : manifest.name;
  if (code <= currentBuild_ || (!runningName.isEmpty() && runningName == name)) {
    withdraw();
    return {UpdateCheckOutcome::upToDate};
  }
  if (!force && settings_.updateDismissed() >= code) return {UpdateCheckOutcome::upToDate};
  const bool signedOk =
      package && verifyUpdateSignature(windowsUpdateMessage(manifest.windowsCode, manifest.windowsName, manifest.windowsSha256),
                                       manifest.windowsSig, site_.publicKey);
  offer(code, name, manifest.windowsSha256, signedOk, {}, unseenReleases(manifest.releases, currentBuild_, runningName));
  return {UpdateCheckOutcome::updateFound};
}

UpdateController::Look UpdateController::offerLinux(const LatestManifest& manifest, bool force,
                                                    const QString& runningName) {
  const std::optional<LinuxRelease>& release = manifest.linuxRelease;
  if (!release || release->code <= currentBuild_ || (!runningName.isEmpty() && runningName == release->name)) {
    withdraw();
    return {UpdateCheckOutcome::upToDate};
  }
  if (!force && settings_.updateDismissed() >= release->code) return {UpdateCheckOutcome::upToDate};
  const bool signedOk = verifyUpdateSignature(
      linuxUpdateMessage(release->code, release->name, release->url, release->sha256), release->sig, site_.publicKey);
  QList<ReleaseNote> unseen;
  for (const ReleaseNote& note : manifest.releases) {
    if (note.name.isEmpty() || note.name != release->name || note.notes.isEmpty()) continue;
    unseen.append(note);
    break;
  }
  offer(release->code, release->name, release->sha256, signedOk, release->url, std::move(unseen));
  return {UpdateCheckOutcome::updateFound};
}

UpdateController::Look UpdateController::offerTopLevel(const LatestManifest& manifest, bool force,
                                                       const QString& runningName) {
  if (manifest.code <= currentBuild_ || (!runningName.isEmpty() && runningName == manifest.name)) {
    withdraw();
    return {UpdateCheckOutcome::upToDate};
  }
  if (!force && settings_.updateDismissed() >= manifest.code) return {UpdateCheckOutcome::upToDate};
  offer(manifest.code, manifest.name, manifest.windowsSha256, false, {},
        unseenReleases(manifest.releases, currentBuild_, runningName));
  return {UpdateCheckOutcome::updateFound};
}

void UpdateController::setStep(UpdateStep step, double progress) {
  step_ = step;
  progress_ = progress;
  emit changed();
}

QCoro::Task<> UpdateController::install() {
  if (busy() || !host_.selfInstall || !latestCode_ || !signatureOk_) co_return;
  installFailure_.reset();
  setStep(UpdateStep::downloading, 0);
  const QPointer<UpdateController> alive(this);
  auto fail = [this](UpdateFailure why) {
    logLine(QStringLiteral("Pylo: update install failed (") + why.reason() + u')');
    installFailure_ = std::move(why);
    setStep(UpdateStep::failed, 0);
  };
  const QUrl address = host_.platform == HostPlatform::linux ? QUrl(linuxUrl_) : QUrl();
  if (address.isEmpty()) {
    fail({UpdateFailureKind::unsupported, 0, {}});
    co_return;
  }
  if (latestSha256_.isEmpty()) {
    fail({UpdateFailureKind::mismatch, 0, QStringLiteral("no signed hash")});
    co_return;
  }
  const UpdateDone done = co_await installer_->run(
      latestSha256_,
      [alive](UpdateStep step, double progress) {
        if (alive && step != UpdateStep::failed) alive->setStep(step, progress);
      },
      address);
  if (!alive) co_return;
  if (!done) {
    fail(done.error());
    co_return;
  }
  setStep(UpdateStep::idle, 0);
}

QCoro::Task<QList<ReleaseNote>> UpdateController::releaseNotes() {
  if (host_.storeManaged) co_return QList<ReleaseNote>();
  // Copies: a member handed to co_return would be moved out.
  if (!releases_.isEmpty()) co_return QList<ReleaseNote>(releases_);
  const QPointer<UpdateController> alive(this);
  const Expected<SiteAnswer, SiteError> answer =
      co_await getFromSite(site_.manifest(), kRequestLimit, timers());
  if (!alive) co_return QList<ReleaseNote>();
  if (!answer) {
    logLine(QStringLiteral("Pylo: release notes unavailable (") + answer.error().message + u')');
    co_return QList<ReleaseNote>();
  }
  if (answer->status != 200) co_return QList<ReleaseNote>();
  const std::optional<boost::json::value> decoded = decodeManifest(answer->body, answer->contentType);
  releases_ = decoded ? readLatest(*decoded, site_.linuxFolder).releases : QList<ReleaseNote>();
  co_return QList<ReleaseNote>(releases_);
}

}  // namespace pylo
