#include "state/account/auth_controller.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>

#include "core/async/within_limit.h"
#include "core/secrets/secret_store.h"
#include "core/util/timer_source.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/google_desktop_auth.h"
#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kGoogleProvider = u"google.com"_s;
const QString kAppleProvider = u"apple.com"_s;

bool sameWays(const CloudUser& a, const CloudUser& b) {
  QStringList left = a.providers, right = b.providers;
  left.sort();
  right.sort();
  return a.uid == b.uid && left == right;
}

}  // namespace

AuthController::AuthController(Ports ports, QObject* parent)
    : QObject(parent),
      ports_(std::move(ports)),
      coordinator_(ports_.timers ? *ports_.timers : TimerSource::system()) {
  coordinator_.add(SignOutStep{u"account"_s, {}, {}, [this] { forgetUser(); }, {}});
  // Started from a callback, not by awaiting: a cloud that never comes up leaves nothing suspended,
  // and a controller gone by then starts nothing.
  ports_.cloudReady.whenComplete([self = QPointer<AuthController>(this)] {
    if (self) QCoro::Task<> starting = self->start();
  });
}

AuthController::~AuthController() { disconnect(userStream_); }

TimerSource& AuthController::timers() const { return ports_.timers ? *ports_.timers : TimerSource::system(); }

QCoro::Task<> AuthController::start() {
  const bool started = co_await ports_.cloudReady;
  if (started && ports_.cloud) client_ = ports_.cloud();
  if (client_) cloud_ = &client_->auth();
  if (cloud_ && ports_.google) google_ = ports_.google();
  if (cloud_ && ports_.apple) apple_ = ports_.apple();
  if (cloud_ && !attached_) {
    attached_ = true;
    userStream_ = connect(cloud_, &CloudAuth::userChanged, this, &AuthController::noteUser);
    emit changed();
    co_await restoreSession();
    noteUser();
  }
  settled_ = true;
  if (!attached_) userKnown_ = true;
  emit changed();
  ready_.complete({});
}

QCoro::Task<> AuthController::restoreSession() {
  if (!ports_.secrets || cloud_->currentUser()) co_return;
  const SecretRead kept = co_await ports_.secrets->read(QString::fromLatin1(kSessionSecret));
  if (!kept) {
    qDebug().noquote() << u"Pylo: could not read the kept session ("_s + nameOf(kept.error()) + u')';
    co_return;
  }
  if (!*kept || (**kept).isEmpty()) co_return;
  keptSession_ = **kept;
  const auto resumed = co_await withinLimit(timers(), kCloudLimit, cloud_->resumeSession(**kept));
  if (!resumed) {
    qDebug().noquote() << u"Pylo: the kept session had no answer"_s;
    co_return;
  }
  if (*resumed) co_return;
  qDebug().noquote() << u"Pylo: could not take up the kept session ("_s + cloudCode(resumed->error().kind) + u')';
  // A session the service refused is over; an unreachable service keeps it for the next start.
  if (resumed->error().kind == CloudFailure::unauthenticated || resumed->error().kind == CloudFailure::userDisabled) {
    keptSession_.clear();
    const SecretDone removed = co_await ports_.secrets->remove(QString::fromLatin1(kSessionSecret));
    if (!removed) qDebug().noquote() << u"Pylo: could not remove the kept session ("_s + nameOf(removed.error()) + u')';
  }
}

void AuthController::noteUser() {
  const std::optional<CloudUser> previous = user_;
  user_ = cloud_->currentUser();
  userKnown_ = true;
  emit changed();
  if (!user_) return;
  QCoro::Task<> keeping = keepSession();
  // A new user's record was just read; the same user with other providers may have linked
  // one elsewhere, so its record is read again.
  if (!previous || previous->uid != user_->uid || sameWays(*previous, *user_)) return;
  QCoro::Task<> refreshing = refreshWays();
}

QCoro::Task<> AuthController::keepSession() {
  const QString token = cloud_->sessionToken();
  if (!ports_.secrets || token.isEmpty() || token == keptSession_) co_return;
  const SecretDone written = co_await ports_.secrets->write(QString::fromLatin1(kSessionSecret), token);
  if (written)
    keptSession_ = token;
  else
    qDebug().noquote() << u"Pylo: could not keep the session ("_s + nameOf(written.error()) + u')';
}

QCoro::Task<> AuthController::refreshWays() {
  if (!cloud_ || !cloud_->currentUser()) co_return;
  const QString before = cloud_->currentUser()->uid;
  const auto reloaded = co_await withinLimit(timers(), kCloudLimit, cloud_->reload());
  if (!reloaded || !*reloaded) {
    qDebug().noquote() << u"Pylo: could not read the account again ("_s +
                              (reloaded ? cloudCode((*reloaded).error().kind) : u"timeout"_s) + u')';
    co_return;
  }
  const std::optional<CloudUser> now = cloud_->currentUser();
  if (!now || now->uid != before || uid() != before) co_return;
  const bool moved = !sameWays(*now, *user_) || *now != *user_;
  user_ = now;
  if (moved) emit changed();
}

QList<SignInProvider> AuthController::providers() const {
  QList<SignInProvider> ways;
  if (!user_) return ways;
  if (user_->providers.contains(kGoogleProvider)) ways << SignInProvider::google;
  if (user_->providers.contains(kAppleProvider)) ways << SignInProvider::apple;
  return ways;
}

bool AuthController::needsDriveAccount() const {
  const QList<SignInProvider> ways = providers();
  return !ways.isEmpty() && !ways.contains(SignInProvider::google);
}

std::optional<QString> AuthController::googleEmail() const {
  if (!user_) return std::nullopt;
  const qsizetype google = user_->providers.indexOf(kGoogleProvider);
  if (google >= 0 && !user_->providerEmails.value(google).isEmpty()) return user_->providerEmails.value(google);
  if (needsDriveAccount()) {
    const QString kept = ports_.driveAccountOf ? ports_.driveAccountOf(user_->uid) : QString();
    if (kept.isEmpty()) return std::nullopt;
    return kept;
  }
  if (!user_->email.isEmpty()) return user_->email;
  return std::nullopt;
}

bool AuthController::canSignInWithGoogle() const { return attached_ && google_ && google_->usable(); }

bool AuthController::canSignInWithApple() const { return attached_ && apple_ && apple_->usable(); }

QCoro::Task<SignInOutcome> AuthController::signInWithGoogle() {
  if (!canSignInWithGoogle()) co_return SignInOutcome::unsupported;
  if (busy_) co_return SignInOutcome::alreadyRunning;
  busy_ = true;
  signingInWith_ = SignInProvider::google;
  emit changed();
  const SignInOutcome outcome = co_await afterSignIn(co_await desktopSignIn(), SignInProvider::google);
  busy_ = false;
  signingInWith_.reset();
  emit changed();
  co_return outcome;
}

QCoro::Task<SignInOutcome> AuthController::desktopSignIn() {
  const auto tokens = co_await google_->signIn();
  if (!tokens) {
    const SignInOutcome outcome = signInFailureOutcome(tokens.error());
    logSignInFailure(u"browser sign-in"_s, tokens.error(), outcome);
    co_return outcome;
  }
  if (tokens->idToken.isEmpty()) {
    qDebug().noquote() << u"Pylo: Google browser sign-in ended with no token"_s;
    co_return SignInOutcome::didNotFinish;
  }
  const IdpCredential credential{kGoogleProvider, tokens->idToken, tokens->accessToken, {}};
  const auto signedIn = co_await withinLimit(timers(), kCloudLimit, cloud_->signInWithCredential(credential));
  if (!signedIn) {
    const StepTimedOut late{std::chrono::duration_cast<std::chrono::milliseconds>(kCloudLimit)};
    logSignInFailure(u"Firebase sign-in"_s, late, SignInOutcome::timedOut);
    co_return SignInOutcome::timedOut;
  }
  if (!*signedIn) {
    // The e-mail signs in with Apple: only worth waiting for where Apple can be used.
    if (signedIn->error().kind == CloudFailure::accountExists && canSignInWithApple())
      co_return refused(credential, SignInProvider::apple, u"Firebase sign-in"_s, signedIn->error());
    const SignInOutcome outcome = cloudFailureOutcome(signedIn->error());
    logSignInFailure(u"Firebase sign-in"_s, signedIn->error(), outcome);
    co_return outcome;
  }
  noteUser();
  co_return SignInOutcome::succeeded;
}

SignInOutcome AuthController::refused(const IdpCredential& credential, SignInProvider owner, const QString& step,
                                      const SignInFailure& failure) {
  pendingLink_ = PendingLink{ports_.nowMs ? ports_.nowMs() : QDateTime::currentMSecsSinceEpoch(), credential, owner};
  logSignInFailure(step, failure, SignInOutcome::needsOtherProvider);
  return SignInOutcome::needsOtherProvider;
}

std::optional<AuthController::PendingLink> AuthController::pendingLink() {
  const qint64 now = ports_.nowMs ? ports_.nowMs() : QDateTime::currentMSecsSinceEpoch();
  if (pendingLink_ && now - pendingLink_->atMs > kPendingLinkMs) pendingLink_.reset();
  return pendingLink_;
}

void AuthController::dropPendingLink() {
  if (!pendingLink_) return;
  pendingLink_.reset();
  emit changed();
}

QCoro::Task<SignInOutcome> AuthController::afterSignIn(SignInOutcome outcome, SignInProvider provider) {
  const std::optional<PendingLink> waiting = pendingLink();
  if (outcome != SignInOutcome::succeeded || !waiting || waiting->provider != provider) co_return outcome;
  pendingLink_.reset();
  if (!cloud_->currentUser()) co_return outcome;
  const auto linked = co_await withinLimit(timers(), kCloudLimit, cloud_->linkWithCredential(waiting->credential));
  if (!linked || !*linked) {
    qDebug().noquote() << u"Pylo: linking the waiting sign-in failed ("_s +
                              (linked ? errorShape(linked->error()) : u"timeout"_s) + u')';
    co_return outcome;
  }
  co_await reloadUser();
  co_return SignInOutcome::linked;
}

QCoro::Task<SignInOutcome> AuthController::signInWithApple() {
  if (!canSignInWithApple()) co_return SignInOutcome::unsupported;
  if (busy_) co_return SignInOutcome::alreadyRunning;
  busy_ = true;
  signingInWith_ = SignInProvider::apple;
  emit changed();
  const auto signedIn = co_await withinLimit(timers(), kAppleLimit, appleStep(AppleStep::signIn));
  SignInOutcome outcome = SignInOutcome::succeeded;
  if (!signedIn) {
    outcome = SignInOutcome::timedOut;
    logSignInFailure(u"Apple sign-in"_s, StepTimedOut{kAppleLimit}, outcome);
  } else if (!*signedIn) {
    const SignInFailure& failure = signedIn->error();
    const auto* cloud = std::get_if<CloudError>(&failure);
    if (cloud && cloud->kind == CloudFailure::accountExists && refusedApple_) {
      outcome = refused(*refusedApple_, SignInProvider::google, u"Apple sign-in"_s, failure);
    } else {
      outcome = isAppleCancel(failure) ? SignInOutcome::backedOut : signInFailureOutcome(failure);
      logSignInFailure(u"Apple sign-in"_s, failure, outcome);
    }
  } else {
    noteUser();
    outcome = co_await afterSignIn(outcome, SignInProvider::apple);
  }
  busy_ = false;
  signingInWith_.reset();
  emit changed();
  co_return outcome;
}

QCoro::Task<Expected<CloudUser, SignInFailure>> AuthController::appleStep(AppleStep step) {
  auto proof = co_await apple_->signIn();
  if (!proof) co_return Unexpected{SignInFailure{proof.error()}};
  co_return co_await appleStepOf(step, *proof);
}

QCoro::Task<Expected<CloudUser, SignInFailure>> AuthController::appleStepOf(AppleStep step, AppleDesktopProof proof) {
  const IdpCredential credential{kAppleProvider, proof.idToken, {}, proof.rawNonce};
  const StepTimedOut late{std::chrono::duration_cast<std::chrono::milliseconds>(kCloudLimit)};
  if (step != AppleStep::signIn && !cloud_->currentUser())
    co_return Unexpected{SignInFailure{CloudError{CloudFailure::signedOut, u"no current user"_s}}};
  if (step == AppleStep::reauthenticate) {
    const auto proved = co_await withinLimit(timers(), kCloudLimit, cloud_->reauthenticate(credential));
    if (!proved) co_return Unexpected{SignInFailure{late}};
    if (!*proved) co_return Unexpected{SignInFailure{proved->error()}};
    const std::optional<CloudUser> now = cloud_->currentUser();
    if (!now) co_return Unexpected{SignInFailure{CloudError{CloudFailure::signedOut, u"signed out meanwhile"_s}}};
    co_return *now;
  }
  const auto done = co_await withinLimit(timers(), kCloudLimit,
                                         step == AppleStep::link ? cloud_->linkWithCredential(credential)
                                                                 : cloud_->signInWithCredential(credential));
  if (!done) co_return Unexpected{SignInFailure{late}};
  refusedApple_.reset();
  if (!*done && done->error().kind == CloudFailure::accountExists) refusedApple_ = credential;
  if (!*done) co_return Unexpected{SignInFailure{done->error()}};
  if (step == AppleStep::signIn) co_await keepAppleName(proof.userName);
  co_return **done;
}

QCoro::Task<> AuthController::keepAppleName(std::optional<QString> name) {
  const QString given = name.value_or(QString()).trimmed();
  const std::optional<CloudUser> now = cloud_->currentUser();
  // A name the account already has is never replaced.
  if (given.isEmpty() || !now || !now->displayName.trimmed().isEmpty()) co_return;
  const auto kept = co_await withinLimit(timers(), kCloudLimit, cloud_->setDisplayName(given));
  if (!kept || !*kept)
    qDebug().noquote() << u"Pylo: could not keep the name Apple sent ("_s +
                              (kept ? cloudCode((*kept).error().kind) : u"timeout"_s) + u')';
}

QCoro::Task<> AuthController::reloadUser() {
  if (!cloud_->currentUser()) co_return;
  const auto reloaded = co_await withinLimit(timers(), kCloudLimit, cloud_->reload());
  std::optional<CloudUser> now = cloud_->currentUser();
  if (!now && reloaded && *reloaded) now = **reloaded;
  user_ = now;
  emit changed();
}

QCoro::Task<std::optional<QString>> AuthController::linking(
    std::function<QCoro::Task<Expected<void, SignInFailure>>()> step) {
  if (busy_) co_return std::nullopt;
  busy_ = true;
  emit changed();
  const Expected<void, SignInFailure> linked = co_await step();
  std::optional<QString> words;
  if (linked) {
    co_await reloadUser();
  } else {
    const SignInFailure& failure = linked.error();
    const SignInOutcome outcome = signInFailureOutcome(failure);
    logSignInFailure(u"link"_s, failure, outcome);
    const auto* cloud = std::get_if<CloudError>(&failure);
    if (isAppleCancel(failure) || outcome == SignInOutcome::backedOut)
      words = std::nullopt;
    else if (cloud && (cloud->kind == CloudFailure::credentialInUse || cloud->kind == CloudFailure::accountExists))
      words = L::of().awLinkInUse();
    else
      words = L::of().awLinkFailed();
  }
  busy_ = false;
  emit changed();
  co_return words;
}

QCoro::Task<Expected<void, SignInFailure>> AuthController::linkGoogleStep() {
  const auto tokens = co_await google_->signIn();
  if (!tokens) co_return Unexpected{SignInFailure{tokens.error()}};
  if (tokens->idToken.isEmpty())
    co_return Unexpected{SignInFailure{CloudError{CloudFailure::invalidCredential, u"no Google token"_s}}};
  const auto linked = co_await withinLimit(
      timers(), kCloudLimit,
      cloud_->linkWithCredential(IdpCredential{kGoogleProvider, tokens->idToken, tokens->accessToken, {}}));
  if (!linked) co_return Unexpected{SignInFailure{StepTimedOut{std::chrono::duration_cast<std::chrono::milliseconds>(kCloudLimit)}}};
  if (!*linked) co_return Unexpected{SignInFailure{linked->error()}};
  co_return {};
}

QCoro::Task<std::optional<QString>> AuthController::linkGoogle() {
  if (!canSignInWithGoogle()) co_return L::of().siUnsupported();
  const std::optional<CloudUser> user = cloud_->currentUser();
  if (!user) co_return L::of().awSignInFirst();
  // Already linked here: nothing to do.
  if (user->providers.contains(kGoogleProvider)) co_return std::nullopt;
  co_return co_await linking([this] { return linkGoogleStep(); });
}

QCoro::Task<std::optional<QString>> AuthController::linkApple() {
  if (!canSignInWithApple()) co_return L::of().siUnsupported();
  const std::optional<CloudUser> user = cloud_->currentUser();
  if (!user) co_return L::of().awSignInFirst();
  if (user->providers.contains(kAppleProvider)) co_return std::nullopt;
  co_return co_await linking([this]() -> QCoro::Task<Expected<void, SignInFailure>> {
    const auto linked = co_await withinLimit(timers(), kAppleLimit, appleStep(AppleStep::link));
    if (!linked) co_return Unexpected{SignInFailure{StepTimedOut{kAppleLimit}}};
    if (!*linked) co_return Unexpected{SignInFailure{linked->error()}};
    co_return {};
  });
}

QCoro::Task<std::optional<QString>> AuthController::connectDrive() {
  const L& words = L::of();
  std::optional<CloudUser> user = cloud_ ? cloud_->currentUser() : std::nullopt;
  if (!user) user = user_;
  if (!user) co_return words.awSignInFirst();
  if (!canSignInWithGoogle()) co_return words.siUnsupported();
  const QString uid = user->uid;
  const auto tokens = co_await google_->signIn();
  if (!tokens) {
    if (tokens.error().problem == GoogleAuthProblem::cancelled) co_return std::nullopt;
    co_return googleAuthMessage(L::of(), tokens.error());
  }
  const std::optional<QString> email = tokens->email();
  if (!email || email->isEmpty()) co_return L::of().awSignInFailed();
  if (ports_.rememberDriveAccount) ports_.rememberDriveAccount(uid, *email);
  emit changed();
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> AuthController::reauthenticate() {
  const QList<SignInProvider> ways = providers();
  if ((ways.isEmpty() || ways.contains(SignInProvider::google)) && canSignInWithGoogle())
    co_return co_await reauthenticateWithGoogle();
  if (ways.contains(SignInProvider::apple) && canSignInWithApple()) co_return co_await proveWithApple();
  co_return L::of().siUnsupported();
}

QCoro::Task<std::optional<QString>> AuthController::proveWithApple() {
  const L& words = L::of();
  const std::optional<CloudUser> before = cloud_->currentUser();
  if (!before) co_return words.awSignInFirst();
  if (busy_) co_return words.awSignInFailed();
  busy_ = true;
  emit changed();
  const auto proved = co_await withinLimit(timers(), kAppleLimit, appleStep(AppleStep::reauthenticate));
  std::optional<QString> failure;
  if (!proved || !*proved) {
    const SignInFailure why = proved ? proved->error() : SignInFailure{StepTimedOut{kAppleLimit}};
    logSignInFailure(u"Apple re-proof"_s, why, isAppleCancel(why) ? SignInOutcome::backedOut : signInFailureOutcome(why));
    failure = isAppleCancel(why) ? L::of().awAppleDeleteCancelled() : L::of().awSignInFailed();
  } else {
    // Another Apple ID proves nothing about this account.
    const std::optional<CloudUser> now = cloud_->currentUser();
    if (!now || now->uid != before->uid || (*proved)->uid != before->uid) failure = L::of().awSignInFailed();
  }
  busy_ = false;
  emit changed();
  co_return failure;
}

QCoro::Task<std::optional<QString>> AuthController::proveAndRevokeApple() {
  if (!providers().contains(SignInProvider::apple) || !canSignInWithApple()) co_return std::nullopt;
  // The desktop has no Apple grant to revoke: the re-proof is all.
  co_return co_await proveWithApple();
}

QCoro::Task<std::optional<QString>> AuthController::reauthenticateWithGoogle() {
  const L& words = L::of();
  if (!canSignInWithGoogle()) co_return words.siUnsupported();
  if (!cloud_->currentUser()) co_return words.awSignInFirst();
  if (busy_) co_return words.awSignInFailed();
  busy_ = true;
  emit changed();
  const std::optional<QString> failure = co_await desktopReproof();
  busy_ = false;
  emit changed();
  co_return failure;
}

QCoro::Task<std::optional<QString>> AuthController::desktopReproof() {
  const L& words = L::of();
  const auto tokens = co_await google_->signIn();
  if (!tokens) {
    logSignInFailure(u"account picker"_s, tokens.error(), signInFailureOutcome(tokens.error()));
    if (tokens.error().problem == GoogleAuthProblem::cancelled) co_return words.awSignInFailed();
    co_return googleAuthMessage(words, tokens.error());
  }
  if (tokens->idToken.isEmpty()) co_return words.awNoGoogleToken();
  const auto proved = co_await withinLimit(
      timers(), kCloudLimit,
      cloud_->reauthenticate(IdpCredential{kGoogleProvider, tokens->idToken, tokens->accessToken, {}}));
  if (!proved) {
    const StepTimedOut late{std::chrono::duration_cast<std::chrono::milliseconds>(kCloudLimit)};
    logSignInFailure(u"Firebase re-proof"_s, late, SignInOutcome::timedOut);
    co_return words.awSignInFailed();
  }
  if (*proved) co_return std::nullopt;
  const CloudError& error = proved->error();
  logSignInFailure(u"Firebase re-proof"_s, error, cloudFailureOutcome(error));
  co_return words.awSignInFailed() + u": "_s + (error.message.isEmpty() ? cloudCode(error.kind) : error.message);
}

QCoro::Task<std::optional<QString>> AuthController::proveBeforeDelete() {
  co_await refreshWays();
  if (providers().contains(SignInProvider::apple) && canSignInWithApple()) co_return co_await proveAndRevokeApple();
  co_return co_await reauthenticate();
}

QCoro::Task<Expected<void, CloudError>> AuthController::signOut() {
  if (!attached_) co_return {};
  co_return co_await coordinator_.signOut([this] { return revoke(); });
}

QCoro::Task<Expected<void, CloudError>> AuthController::revoke() {
  // Google's grant goes first, while its tokens are still here. The kept session goes before
  // the cloud's: one that stayed in the secret store would sign the user in again next start.
  // Where none was ever kept (no secret service), a failed removal leaves nothing behind.
  if (google_) co_await google_->signOut(true);
  if (ports_.secrets) {
    const SecretDone removed = co_await ports_.secrets->remove(QString::fromLatin1(kSessionSecret));
    if (!removed && !keptSession_.isEmpty())
      co_return Unexpected{CloudError{CloudFailure::internal, u"the kept session stayed ("_s + nameOf(removed.error()) + u')'}};
    if (!removed) qDebug().noquote() << u"Pylo: no kept session to remove ("_s + nameOf(removed.error()) + u')';
  }
  keptSession_.clear();
  cloud_->signOut();
  co_return {};
}

void AuthController::forgetUser() {
  if (!user_) return;
  user_.reset();
  emit changed();
}

}  // namespace pylo
