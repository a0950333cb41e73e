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
#include "state/account/sign_in_outcome.h"
#include "state/account/sign_out_coordinator.h"

namespace pylo {

class CloudClient;
class GoogleDesktopAuth;
class SecretStore;
class TimerSource;

enum class SignInProvider { google, apple };

// The one owner of the signed-in cloud user: every cloud feature reads `uid` and `user`, every
// screen signs in and out through it. The cloud's session is kept in the secret store and
// taken up again at the next start; nothing of the account goes into the preferences.
class AuthController : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kCloudLimit{30};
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
  };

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
  std::optional<QString> googleEmail() const;
  bool canSignInWithGoogle() const;
  // No desktop Apple flow in this build.
  bool canSignInWithApple() const { return false; }
  bool canSignIn() const { return canSignInWithGoogle() || canSignInWithApple(); }

  SignOutCoordinator& signOutCoordinator() { return coordinator_; }

  QCoro::Task<SignInOutcome> signInWithGoogle();
  // Suspends, cleans up, revokes and signs out, then clears every step; nothing when the cloud
  // never started.
  QCoro::Task<Expected<void, CloudError>> signOut();
  // Asks the cloud for the user's record again (providers linked elsewhere).
  QCoro::Task<> refreshWays();
  // Proves again through Google's page that the signed-in user holds the account: none on
  // success, else the words to show.
  QCoro::Task<std::optional<QString>> reauthenticateWithGoogle();
  // The proof account deletion asks for: the providers read again, then the re-proof.
  QCoro::Task<std::optional<QString>> proveBeforeDelete();

 signals:
  // Every change of the user, of a running flow or of the start-up state.
  void changed();

 private:
  QCoro::Task<> start();
  QCoro::Task<> restoreSession();
  QCoro::Task<SignInOutcome> desktopSignIn();
  QCoro::Task<std::optional<QString>> desktopReproof();
  QCoro::Task<Expected<void, CloudError>> revoke();
  void noteUser();
  QCoro::Task<> keepSession();
  void forgetUser();
  TimerSource& timers() const;

  Ports ports_;
  CloudClient* client_ = nullptr;
  CloudAuth* cloud_ = nullptr;
  GoogleDesktopAuth* google_ = nullptr;
  SignOutCoordinator coordinator_;
  std::optional<CloudUser> user_;
  bool userKnown_ = false;
  bool settled_ = false;
  bool attached_ = false;
  bool busy_ = false;
  std::optional<SignInProvider> signingInWith_;
  QString keptSession_;
  Done ready_;
  QMetaObject::Connection userStream_;
};

}  // namespace pylo
