#include "ui/onboarding/onboarding_state.h"

#include <QPointer>

#include "core/system/folder_chooser.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"
#include "state/settings/settings_controller.h"

namespace pylo {

namespace {

constexpr int welcomeStep = 0;
constexpr int musicStep = 1;

}  // namespace

OnboardingState::OnboardingState(Ports ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), started_(ports_.settings.setupAgain()) {
  connect(&ports_.library, &LibraryController::changed, this, &OnboardingState::stateChanged);
  connect(&ports_.settings, &SettingsController::changed, this, [this] {
    emit stepChanged();
    emit stateChanged();
  });
}

bool OnboardingState::backShown() const { return step_ > welcomeStep || ports_.settings.setupAgain(); }

bool OnboardingState::busy() const { return started_ && loadingOrScanning(ports_.library.status()); }

bool OnboardingState::done() const { return started_ && ports_.library.status() == LibraryStatus::ready; }

bool OnboardingState::denied() const { return ports_.library.status() == LibraryStatus::permissionDenied; }

bool OnboardingState::scanDone() const { return started_ && !denied() && !loadingOrScanning(ports_.library.status()); }

bool OnboardingState::ctaFinishes() const { return step_ == musicStep && scanDone(); }

QString OnboardingState::ctaLabel() const {
  const L& l = L::of();
  if (step_ == welcomeStep) return l.cmnGetStarted();
  if (!started_) return l.libChooseFolders();
  if (denied()) return l.commonTryAgain();
  if (busy()) return l.obScanning();
  return l.obOpenPylo();
}

bool OnboardingState::ctaEnabled() const { return step_ == welcomeStep || !busy(); }

bool OnboardingState::skipShown() const { return !ctaFinishes(); }

QString OnboardingState::musicTitle() const {
  const L& l = L::of();
  if (denied()) return l.obPermissionNeeded();
  if (busy()) return l.obScanning();
  if (done()) return l.obAllSet();
  return l.obFindMusic();
}

QString OnboardingState::musicBody() const {
  const L& l = L::of();
  if (done()) return l.libAnythingLater();
  if (busy()) return {};
  if (denied()) return l.obNeedPermission();
  return l.obPermissionWhyComputer();
}

int OnboardingState::songsFound() const {
  return int(busy() ? ports_.library.songsFound() : ports_.library.tracks().size());
}

QString OnboardingState::songsFoundSpoken() const {
  const L& l = L::of();
  return busy() ? l.icuFoundSoFar(l.countSongs(songsFound())) : l.countSongs(songsFound());
}

void OnboardingState::next() {
  if (step_ + 1 < stepCount()) {
    ++step_;
    emit stepChanged();
    emit stateChanged();
    return;
  }
  finish(false);
}

void OnboardingState::back() {
  if (step_ == welcomeStep) return;
  --step_;
  emit stepChanged();
  emit stateChanged();
}

void OnboardingState::act() {
  if (step_ == welcomeStep) {
    next();
    return;
  }
  if (!started_) {
    QCoro::Task<> choosing = chooseFolder();
    return;
  }
  if (denied()) {
    QCoro::Task<> scanning = ports_.library.rescan();
    return;
  }
  if (!busy()) next();
}

QCoro::Task<> OnboardingState::chooseFolder() {
  if (choosing_ || !ports_.chooser) co_return;
  choosing_ = true;
  const QPointer<OnboardingState> alive(this);
  FolderChooser* chooser = ports_.chooser;
  const QString chosen = co_await chooser->chooseFolder();
  if (!alive) co_return;
  choosing_ = false;
  if (chosen.isEmpty()) co_return;
  started_ = true;
  if (ports_.startLibrary) ports_.startLibrary();
  emit stateChanged();
  MusicFoldersController& folders = ports_.folders;
  co_await folders.addChosen(chosen);
}

void OnboardingState::skipSetup() {
  const QString said = L::of().obSkippedToast();
  const auto toast = ports_.toast;
  finish(true);
  if (toast) toast(said);
}

void OnboardingState::finish(bool skipped) {
  if (ports_.startLibrary) ports_.startLibrary();
  ports_.settings.finishOnboarding(skipped);
}

void OnboardingState::openLegal() {
  if (legalShown_) return;
  legalShown_ = true;
  emit legalShownChanged();
}

void OnboardingState::closeLegal() {
  if (!legalShown_) return;
  legalShown_ = false;
  emit legalShownChanged();
}

bool OnboardingState::systemBack() {
  if (legalShown_) {
    closeLegal();
    return true;
  }
  if (step_ > welcomeStep) {
    back();
    return true;
  }
  if (!ports_.settings.setupAgain()) return false;
  ports_.settings.leaveSetupAgain();
  return true;
}

}  // namespace pylo
