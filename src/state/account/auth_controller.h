#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/expected.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/apple_desktop_auth.h"
#include "state/account/sign_in_outcome.h"
#include "state/account/sign_out_coordinator.h"

namespace pylo {

class AppleDesktopAuth;
class CloudClient;
class GoogleDesktopAuth;
class SecretStore;
class TimerSource;

enum class SignInProvider { google, apple };

// What an Apple proof is used for.
enum class AppleStep { signIn, reauthenticate, link };

// The one owner of the signed-in cloud user: every cloud feature reads `uid` and `user`, every
// screen signs in and out through it. The cloud's session is kept in the secret store and
// taken up again at the next start; nothing of the account goes into the preferences.
class AuthController : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kCloudLimit{30};
  // Apple's browser wait and the cloud's step together.
  static constexpr std::chrono::seconds kAppleLimit{300};
  static constexpr const char* kSessionSecret = "cloudSession";

  struct Ports {
    // True once the cloud client started, false when it did not.
    Completion<bool> cloudReady;
    // Asked once the cloud started. The cloud client; none when the services file has no cloud,
    // and then the app runs signed out.
    std::function<CloudClient*()> cloud;
    // None when the services file names no Google client.
    std::function<GoogleDesktopAuth*()> google;
    SecretStore* secrets = nullptr;
    TimerSource* timers = nullptr;
    // None when the services file names no Apple services id and relay.
    std::function<AppleDesktopAuth*()> apple;
    // The Google account that holds the Drive of a user without Google sign-in: read and kept
    // per uid ("" when none).
    std::function<QString(const QString& uid)> driveAccountOf;
    std::function<void(const QString& uid, const QString& email)> rememberDriveAccount;
    // The clock of the waiting link; the system's when empty.
    std::function<qint64()> nowMs;
  };

  // A sign-in the cloud refused because the e-mail's account signs in with `provider`: a
  // sign-in with that provider within 10 minutes adds the refused credential to the account.
  struct PendingLink {
    qint64 atMs = 0;
    IdpCredential credential;
    SignInProvider provider = SignInProvider::google;
  };
  static constexpr qint64 kPendingLinkMs = 600000;

  explicit AuthController(Ports ports, QObject* parent = nullptr);
  ~AuthController() override;

  const std::optional<CloudUser>& user() const { return user_; }
  QString uid() const { return user_ ? user_->uid : QString(); }
  bool signedIn() const { return user_.has_value(); }
  // The first user state is known (or the cloud did not start).
  bool userKnown() const { return userKnown_; }
  bool settled() const { return settled_; }
  // Completed once the start-up attach, the session's restore and the settle step are done.
  const Done& ready() const { return ready_; }
  // The cloud client of this run once it started; none before, or without a cloud.
  CloudClient* cloud() const { return client_; }
  // Settled without a cloud: the account rows say so and offer nothing.
  bool cloudMissing() const { return settled_ && !cloud_; }
  bool busy() const { return busy_; }
  std::optional<SignInProvider> signingInWith() const { return signingInWith_; }
  QList<SignInProvider> providers() const;
  bool signedInWithApple() const { return providers().contains(SignInProvider::apple); }
  // Signed in without Google: Drive needs a Google account of its own.
  bool needsDriveAccount() const;
  // The Google account that Drive and the backup copy use; none when there is none.
  std::optional<QString> googleEmail() const;
  bool canSignInWithGoogle() const;
  bool canSignInWithApple() const;
  bool canSignIn() const { return canSignInWithGoogle() || canSignInWithApple(); }

  SignOutCoordinator& signOutCoordinator() { return coordinator_; }

  // The waiting link while it is at most 10 minutes old; an older one is forgotten here.
  std::optional<PendingLink> pendingLink();
  void dropPendingLink();

  QCoro::Task<SignInOutcome> signInWithGoogle();
  QCoro::Task<SignInOutcome> signInWithApple();
  // Adds the other provider to the signed-in account: none on success, on a cancel or when it
  // was linked already, else the words to show.
  QCoro::Task<std::optional<QString>> linkGoogle();
  QCoro::Task<std::optional<QString>> linkApple();
  // Picks a Google account for the Drive of a user who signs in without Google; the cloud
  // sign-in stays as it is. None on success or cancel, else the words to show.
  QCoro::Task<std::optional<QString>> connectDrive();
  // Proves again with the provider the account signs in with.
  QCoro::Task<std::optional<QString>> reauthenticate();
  // Suspends, cleans up, revokes and signs out, then clears every step; nothing when the cloud
  // never started.
  QCoro::Task<Expected<void, CloudError>> signOut();
  // Asks the cloud for the user's record again (providers linked elsewhere).
  QCoro::Task<> refreshWays();
  // Proves again through Google's page that the signed-in user holds the account: none on
  // success, else the words to show.
  QCoro::Task<std::optional<QString>> reauthenticateWithGoogle();
  // The proof account deletion asks for: the providers read again, then Apple's re-proof for an
  // Apple account, else Google's. No Apple grant is revoked on this desktop.
  QCoro::Task<std::optional<QString>> proveBeforeDelete();
  QCoro::Task<std::optional<QString>> proveAndRevokeApple();

 signals:
  // Every change of the user, of a running flow or of the start-up state.
  void changed();

 private:
  QCoro::Task<> start();
  QCoro::Task<> restoreSession();
  QCoro::Task<SignInOutcome> desktopSignIn();
  // The refusal of a sign-in because the e-mail signs in with `owner`: the link waits for it.
  SignInOutcome refused(const IdpCredential& credential, SignInProvider owner, const QString& step,
                        const SignInFailure& failure);
  // A sign-in with `provider` that a refusal waited for adds the refused credential: `linked`.
  QCoro::Task<SignInOutcome> afterSignIn(SignInOutcome outcome, SignInProvider provider);
  QCoro::Task<std::optional<QString>> desktopReproof();
  // Apple's browser proof turned into the cloud step; the user it signed in, proved or linked.
  QCoro::Task<Expected<CloudUser, SignInFailure>> appleStep(AppleStep step);
  QCoro::Task<Expected<CloudUser, SignInFailure>> appleStepOf(AppleStep step, AppleDesktopProof proof);
  QCoro::Task<> keepAppleName(std::optional<QString> name);
  QCoro::Task<std::optional<QString>> linking(std::function<QCoro::Task<Expected<void, SignInFailure>>()> step);
  QCoro::Task<Expected<void, SignInFailure>> linkGoogleStep();
  QCoro::Task<std::optional<QString>> proveWithApple();
  QCoro::Task<> reloadUser();
  QCoro::Task<Expected<void, CloudError>> revoke();
  void noteUser();
  QCoro::Task<> keepSession();
  void forgetUser();
  TimerSource& timers() const;

  Ports ports_;
  CloudClient* client_ = nullptr;
  CloudAuth* cloud_ = nullptr;
  GoogleDesktopAuth* google_ = nullptr;
  AppleDesktopAuth* apple_ = nullptr;
  SignOutCoordinator coordinator_;
  std::optional<CloudUser> user_;
  bool userKnown_ = false;
  bool settled_ = false;
  bool attached_ = false;
  bool busy_ = false;
  std::optional<SignInProvider> signingInWith_;
  std::optional<PendingLink> pendingLink_;
  // The Apple credential the cloud refused last, for the waiting link.
  std::optional<IdpCredential> refusedApple_;
  QString keptSession_;
  Done ready_;
  QMetaObject::Connection userStream_;
};

}  // namespace pylo
