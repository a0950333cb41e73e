#include "ui/about/about_screen_state.h"

#include <QPointer>
#include <cmath>

#include "l10n/messages.h"
#include "state/update/update_controller.h"
#include "ui/update/update_texts.h"

namespace pylo {

std::optional<QString> updateAnswer(const L& l, const UpdateController& update) {
  if (update.step() == UpdateStep::failed && update.installFailure()) return updateFailureText(l, *update.installFailure());
  const UpdateCheckOutcome outcome = update.lastOutcome();
  if ((outcome == UpdateCheckOutcome::upToDate || outcome == UpdateCheckOutcome::updateFound) && update.latestCode())
    return update.latestName().isEmpty() ? l.upNewBuild(*update.latestCode()) : l.abUpdateAvailable(update.latestName());
  if (outcome == UpdateCheckOutcome::upToDate) return l.abUpToDate();
  if (outcome == UpdateCheckOutcome::failed) return updateCheckFailureText(l, update.lastFailure(), update.lastStatus());
  return std::nullopt;
}

QString updateRowLabel(const L& l, const UpdateController& update) {
  if (update.checking()) return l.upChecking();
  switch (update.step()) {
    case UpdateStep::downloading: return l.upDownloading();
    case UpdateStep::checking: return l.upChecking();
    case UpdateStep::installing: return l.upInstalling();
    case UpdateStep::idle:
    case UpdateStep::failed: break;
  }
  return l.abCheckUpdates();
}

AboutScreenState::AboutScreenState(UpdateController* update, bool checksHere, AboutPorts ports, QObject* parent)
    : QObject(parent), update_(update), checksHere_(checksHere), ports_(std::move(ports)) {
  if (update_) connect(update_, &UpdateController::changed, this, &AboutScreenState::changed);
}

QString AboutScreenState::title() const { return L::of().commonAbout(); }
QString AboutScreenState::tagline() const { return L::of().abTagline(); }
QString AboutScreenState::platforms() const { return L::of().abPlatforms(); }
QString AboutScreenState::credits() const { return L::of().abCredits(); }
QString AboutScreenState::whatsNewLabel() const { return L::of().upWhatsNew(); }

QString AboutScreenState::versionLine() const {
  return versionShown() ? L::of().abVersionLine(version_->version, version_->build) : QString();
}

QString AboutScreenState::buildLine() const {
  return versionShown() ? buildRevision() + QStringLiteral(" · ") + L::of().abHoldToCopy() : QString();
}

void AboutScreenState::setVersion(const AppVersion& version) {
  if (version_ == version) return;
  version_ = version;
  emit changed();
}

QString AboutScreenState::checkLabel() const { return update_ ? updateRowLabel(L::of(), *update_) : QString(); }

bool AboutScreenState::busy() const { return update_ && (update_->checking() || update_->busy()); }

bool AboutScreenState::downloading() const { return update_ && update_->step() == UpdateStep::downloading; }

double AboutScreenState::progress() const { return downloading() ? update_->progress() : 0.0; }

QString AboutScreenState::percent() const {
  if (!downloading()) return {};
  return QString::number(std::lround(update_->progress() * 100)) + u'%';
}

QString AboutScreenState::answer() const {
  if (!update_ || busy()) return {};
  return updateAnswer(L::of(), *update_).value_or(QString());
}

void AboutScreenState::copyVersion() {
  if (!versionShown()) return;
  if (ports_.copy) ports_.copy(version_->label());
  if (ports_.toast) ports_.toast(L::of().abVersionCopied());
}

void AboutScreenState::checkUpdates() {
  if (!checkShown() || busy()) return;
  QCoro::Task<> running = runCheck();
}

QCoro::Task<> AboutScreenState::runCheck() {
  if (!checkShown()) co_return;
  const QPointer<AboutScreenState> alive(this);
  UpdateController* update = update_;
  update->clearInstallError();
  co_await update->check(true);
  if (!alive) co_return;
  const L l = L::of();
  switch (update->lastOutcome()) {
    case UpdateCheckOutcome::none: co_return;
    case UpdateCheckOutcome::upToDate:
      if (ports_.toast) ports_.toast(l.abUpToDate());
      co_return;
    case UpdateCheckOutcome::failed:
      if (ports_.toast) ports_.toast(updateCheckFailureText(l, update->lastFailure(), update->lastStatus()));
      co_return;
    case UpdateCheckOutcome::updateFound: break;
  }
  const bool installs = update->selfInstall() && update->signatureOk();
  const qint64 code = update->latestCode().value_or(0);
  const QString title = update->latestName().isEmpty() ? l.upNewBuild(code) : l.upNewNamed(update->latestName(), code);
  const QString body = installs && update->installRestartsApp() ? l.upRestarts() : QString();
  bool confirmed = false;
  if (ports_.confirm) confirmed = co_await ports_.confirm(title, body, installs ? l.upInstall() : l.upDownload());
  if (!alive || !confirmed) co_return;
  if (!installs) {
    const bool opened = ports_.openSite && ports_.openSite();
    if (!opened && ports_.toast) ports_.toast(l.upCouldNotOpenSite());
    co_return;
  }
  co_await update->install();
  if (alive && update->installFailure() && ports_.toast) ports_.toast(updateFailureText(L::of(), *update->installFailure()));
}

}  // namespace pylo
