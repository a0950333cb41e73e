#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include "core/secrets/secret_store.h"
#include "data/cloud/apple_desktop_auth.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/cloud_fixture.h"
#include "data/cloud/google_desktop_auth.h"
#include "data/cloud/identity_rest.h"
#include "l10n/lookup.h"
#include "state/account/auth_controller.h"
#include "support/async.h"
#include "support/sign_in_browser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

// One run of the program: its cloud client, its browser sign-in and its controller, over the
// secret store that outlives the run.
struct AppRun {
  AppRun(const CloudOptions& options, SecretStore& secrets, test::SignInBrowser& browser, bool cloudStarted = true)
      : client(options), cloud(static_cast<IdentityRest&>(client.auth())) {
    GoogleDesktopAuth::Hooks hooks;
    hooks.openBrowser = [&browser](const QUrl& url) { return browser.open(url); };
    google = std::make_unique<GoogleDesktopAuth>(options.google, network, secrets, hooks);
    if (options.apple.configured()) apple = std::make_unique<AppleDesktopAuth>(options.apple, hooks);
    Completion<bool> ready;
    ready.complete(cloudStarted);
    AuthController::Ports ports{ready, [this] { return &client; }, [this] { return google.get(); }, &secrets, nullptr};
    ports.apple = [this] { return apple.get(); };
    ports.driveAccountOf = [this](const QString& uid) { return driveAccounts.value(uid); };
    ports.rememberDriveAccount = [this](const QString& uid, const QString& email) { driveAccounts[uid] = email; };
    ports.nowMs = [this] { return now; };
    auth = std::make_unique<AuthController>(std::move(ports));
    await([](Done ready) -> QCoro::Task<> { co_await ready; }(auth->ready()));
  }

  QNetworkAccessManager network;
  CloudClient client;
  IdentityRest& cloud;
  std::unique_ptr<GoogleDesktopAuth> google;
  std::unique_ptr<AppleDesktopAuth> apple;
  QMap<QString, QString> driveAccounts;
  qint64 now = 1'000'000;
  std::unique_ptr<AuthController> auth;
};

class AuthControllerTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString standins = emulators_->standins().toString();
    options_.google.authorize = QUrl(standins + u"/o/oauth2/v2/auth"_s);
    options_.google.token = QUrl(standins + u"/token"_s);
    options_.google.revoke = QUrl(standins + u"/revoke"_s);
    options_.google.clientId = u"local"_s;
    options_.apple.authorize = QUrl(standins + u"/auth/authorize"_s);
    options_.apple.relay = QUrl(standins + u"/appleAuthRelay"_s);
    options_.apple.servicesId = u"org.pylo.signin"_s;
  }

  MemorySecretStore secrets_;
  test::SignInBrowser browser_;
};

TEST_F(AuthControllerTest, ANewUserSignsInThroughTheLocalPage) {
  AppRun run(options_, secrets_, browser_);
  EXPECT_TRUE(run.auth->userKnown());
  EXPECT_TRUE(run.auth->canSignInWithGoogle());
  EXPECT_FALSE(run.auth->signedIn());
  browser_.email = u"grace@example.org"_s;
  int changes = 0;
  QObject::connect(run.auth.get(), &AuthController::changed, [&changes] { ++changes; });
  auto signingIn = run.auth->signInWithGoogle();
  EXPECT_TRUE(run.auth->busy());
  EXPECT_EQ(run.auth->signingInWith(), SignInProvider::google);
  EXPECT_EQ(await(std::move(signingIn)), SignInOutcome::succeeded);
  EXPECT_FALSE(run.auth->busy());
  EXPECT_TRUE(run.auth->signedIn());
  EXPECT_EQ(run.auth->user()->email, u"grace@example.org"_s);
  EXPECT_EQ(run.auth->providers(), QList<SignInProvider>{SignInProvider::google});
  EXPECT_EQ(run.auth->googleEmail(), u"grace@example.org"_s);
  EXPECT_GE(changes, 2);
  // The tokens live only in the secret store.
  EXPECT_TRUE(secrets_.secrets.contains(u"googleDesktopTokens"_s));
  EXPECT_TRUE(test::spinUntil([&] { return secrets_.secrets.contains(u"cloudSession"_s); }));
}

TEST_F(AuthControllerTest, TheSessionIsTakenUpAgainAtTheNextStart) {
  QString uid;
  {
    AppRun first(options_, secrets_, browser_);
    ASSERT_EQ(await(first.auth->signInWithGoogle()), SignInOutcome::succeeded);
    uid = first.auth->uid();
    ASSERT_TRUE(test::spinUntil([&] { return secrets_.secrets.contains(u"cloudSession"_s); }));
  }
  AppRun second(options_, secrets_, browser_);
  EXPECT_TRUE(second.auth->signedIn());
  EXPECT_EQ(second.auth->uid(), uid);
  EXPECT_TRUE(await(second.cloud.idToken(true)));
}

TEST_F(AuthControllerTest, AKeptSessionTheServiceRefusesIsForgotten) {
  secrets_.secrets.insert(u"cloudSession"_s, u"not-a-refresh-token"_s);
  AppRun run(options_, secrets_, browser_);
  EXPECT_TRUE(run.auth->userKnown());
  EXPECT_FALSE(run.auth->signedIn());
  EXPECT_FALSE(secrets_.secrets.contains(u"cloudSession"_s));
}

TEST_F(AuthControllerTest, WithoutTheCloudNothingIsOfferedAndSignOutDoesNothing) {
  AppRun run(options_, secrets_, browser_, false);
  EXPECT_TRUE(run.auth->settled());
  EXPECT_TRUE(run.auth->userKnown());
  EXPECT_FALSE(run.auth->canSignIn());
  EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::unsupported);
  EXPECT_TRUE(await(run.auth->signOut()));
  EXPECT_TRUE(browser_.opened.isEmpty());
}

TEST_F(AuthControllerTest, ASecondSignInWhileOneRunsIsAlreadyRunning) {
  AppRun run(options_, secrets_, browser_);
  auto first = run.auth->signInWithGoogle();
  EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::alreadyRunning);
  EXPECT_EQ(await(std::move(first)), SignInOutcome::succeeded);
}

TEST_F(AuthControllerTest, ABrowserRefusalIsAnOutcomeAndSignsNobodyIn) {
  AppRun run(options_, secrets_, browser_);
  browser_.answerWith = QUrlQuery(u"error=access_denied"_s);
  EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::backedOut);
  EXPECT_FALSE(run.auth->signedIn());
  EXPECT_FALSE(run.auth->busy());
}

TEST_F(AuthControllerTest, SignOutRunsEveryStepAndLeavesNoSecretBehind) {
  AppRun run(options_, secrets_, browser_);
  ASSERT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  ASSERT_TRUE(test::spinUntil([&] { return secrets_.secrets.contains(u"cloudSession"_s); }));
  QStringList ran;
  SignOutStep devices;
  devices.name = u"devices"_s;
  devices.suspend = [&ran] { ran << u"suspend"_s; };
  // The clean-up still runs as the user: its own cloud documents can go.
  devices.cleanup = [&ran, &run]() -> QCoro::Task<Expected<void, QString>> {
    ran << (run.cloud.currentUser() ? u"cleanup signed in"_s : u"cleanup signed out"_s);
    co_return {};
  };
  devices.clear = [&ran, &run] { ran << (run.auth->signedIn() ? u"clear too early"_s : u"clear"_s); };
  run.auth->signOutCoordinator().add(devices);
  EXPECT_TRUE(await(run.auth->signOut()));
  EXPECT_EQ(ran, (QStringList{u"suspend"_s, u"cleanup signed in"_s, u"clear"_s}));
  EXPECT_FALSE(run.auth->signedIn());
  EXPECT_FALSE(run.cloud.currentUser());
  EXPECT_TRUE(secrets_.secrets.isEmpty());
  // The next start finds nobody.
  AppRun next(options_, secrets_, browser_);
  EXPECT_FALSE(next.auth->signedIn());
}

TEST_F(AuthControllerTest, ASecretStoreThatKeepsTheSessionFailsTheSignOutAndResumes) {
  AppRun run(options_, secrets_, browser_);
  ASSERT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  ASSERT_TRUE(test::spinUntil([&] { return secrets_.secrets.contains(u"cloudSession"_s); }));
  bool resumed = false;
  SignOutStep step;
  step.resume = [&resumed] { resumed = true; };
  run.auth->signOutCoordinator().add(step);
  secrets_.failing = SecretFailure::denied;
  EXPECT_FALSE(await(run.auth->signOut()));
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(run.auth->signedIn());
}

// A desktop without a secret service kept nothing, so nothing can sign the user in again.
TEST_F(AuthControllerTest, WithoutASecretServiceTheSignOutStillSignsOut) {
  secrets_.failing = SecretFailure::unavailable;
  AppRun run(options_, secrets_, browser_);
  ASSERT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  ASSERT_TRUE(test::spinUntil([&] { return run.auth->signedIn(); }));
  EXPECT_TRUE(await(run.auth->signOut()));
  EXPECT_FALSE(run.auth->signedIn());
  EXPECT_FALSE(run.cloud.currentUser());
}

TEST_F(AuthControllerTest, ANewUserSignsInWithAppleAndKeepsTheNameAppleSent) {
  AppRun run(options_, secrets_, browser_);
  EXPECT_TRUE(run.auth->canSignInWithApple());
  browser_.email = u"ada@example.org"_s;
  browser_.name = u"Ada Lovelace"_s;
  auto signingIn = run.auth->signInWithApple();
  EXPECT_EQ(run.auth->signingInWith(), SignInProvider::apple);
  EXPECT_EQ(await(std::move(signingIn)), SignInOutcome::succeeded);
  EXPECT_FALSE(run.auth->busy());
  EXPECT_EQ(run.auth->providers(), QList<SignInProvider>{SignInProvider::apple});
  EXPECT_TRUE(run.auth->signedInWithApple());
  EXPECT_EQ(await(run.cloud.reload())->displayName, u"Ada Lovelace"_s);
  // Signed in with Apple only: Drive needs a Google account, and none is known yet.
  EXPECT_TRUE(run.auth->needsDriveAccount());
  EXPECT_EQ(run.auth->googleEmail(), std::nullopt);
}

TEST_F(AuthControllerTest, AppleNeverReplacesANameTheAccountHas) {
  {
    AppRun first(options_, secrets_, browser_);
    browser_.name = u"Ada Lovelace"_s;
    ASSERT_EQ(await(first.auth->signInWithApple()), SignInOutcome::succeeded);
    ASSERT_TRUE(await(first.auth->signOut()));
  }
  AppRun again(options_, secrets_, browser_);
  browser_.name = u"Someone Else"_s;
  ASSERT_EQ(await(again.auth->signInWithApple()), SignInOutcome::succeeded);
  EXPECT_EQ(await(again.cloud.reload())->displayName, u"Ada Lovelace"_s);
}

TEST_F(AuthControllerTest, ACancelAtAppleBacksOutAndAnAccountWithoutAppleDoesNotOfferIt) {
  AppRun run(options_, secrets_, browser_);
  browser_.extraFields.addQueryItem(u"cancel"_s, u"1"_s);
  EXPECT_EQ(await(run.auth->signInWithApple()), SignInOutcome::backedOut);
  EXPECT_FALSE(run.auth->signedIn());
  CloudOptions withoutApple = options_;
  withoutApple.apple.servicesId.clear();
  AppRun plain(withoutApple, secrets_, browser_);
  EXPECT_FALSE(plain.auth->canSignInWithApple());
  EXPECT_EQ(await(plain.auth->signInWithApple()), SignInOutcome::unsupported);
}

TEST_F(AuthControllerTest, TheOtherProviderIsLinkedToTheSameAccount) {
  AppRun run(options_, secrets_, browser_);
  browser_.email = u"grace@example.org"_s;
  ASSERT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  const QString uid = run.auth->uid();
  EXPECT_EQ(await(run.auth->linkApple()), std::nullopt);
  EXPECT_EQ(run.auth->uid(), uid);
  EXPECT_EQ(run.auth->providers(), (QList<SignInProvider>{SignInProvider::google, SignInProvider::apple}));
  EXPECT_FALSE(run.auth->needsDriveAccount());
  EXPECT_EQ(run.auth->googleEmail(), u"grace@example.org"_s);
  // Linked already: nothing to do, no browser.
  const qsizetype opened = browser_.opened.size();
  EXPECT_EQ(await(run.auth->linkGoogle()), std::nullopt);
  EXPECT_EQ(browser_.opened.size(), opened);
  // The account now signs in with Apple too.
  ASSERT_TRUE(await(run.auth->signOut()));
  ASSERT_EQ(await(run.auth->signInWithApple()), SignInOutcome::succeeded);
  EXPECT_EQ(run.auth->uid(), uid);
}

TEST_F(AuthControllerTest, LinkingAnAccountThatIsAnothersSaysSoAndACancelSaysNothing) {
  AppRun run(options_, secrets_, browser_);
  browser_.email = u"bo@example.org"_s;
  ASSERT_EQ(await(run.auth->signInWithApple()), SignInOutcome::succeeded);
  ASSERT_TRUE(await(run.auth->signOut()));
  browser_.email = u"grace@example.org"_s;
  ASSERT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  // Bo's Apple ID has a Pylo account of its own.
  browser_.email = u"bo@example.org"_s;
  EXPECT_EQ(await(run.auth->linkApple()), L::of().awLinkInUse());
  browser_.extraFields.addQueryItem(u"cancel"_s, u"1"_s);
  EXPECT_EQ(await(run.auth->linkApple()), std::nullopt);
  EXPECT_EQ(run.auth->providers(), QList<SignInProvider>{SignInProvider::google});
  EXPECT_FALSE(run.auth->busy());
}

TEST_F(AuthControllerTest, AnAppleUserPicksAGoogleAccountForDriveOnly) {
  AppRun run(options_, secrets_, browser_);
  browser_.email = u"ada@example.org"_s;
  ASSERT_EQ(await(run.auth->signInWithApple()), SignInOutcome::succeeded);
  const QString uid = run.auth->uid();
  browser_.email = u"ada.drive@example.org"_s;
  EXPECT_EQ(await(run.auth->connectDrive()), std::nullopt);
  EXPECT_EQ(run.driveAccounts.value(uid), u"ada.drive@example.org"_s);
  EXPECT_EQ(run.auth->googleEmail(), u"ada.drive@example.org"_s);
  // The cloud sign-in stays Apple's; the Google tokens serve Drive.
  EXPECT_EQ(run.auth->providers(), QList<SignInProvider>{SignInProvider::apple});
  EXPECT_EQ(run.auth->uid(), uid);
  EXPECT_TRUE(secrets_.secrets.contains(u"googleDesktopTokens"_s));
  // A cancelled pick keeps the account chosen before.
  browser_.answerWith = QUrlQuery(u"error=access_denied"_s);
  EXPECT_EQ(await(run.auth->connectDrive()), std::nullopt);
  EXPECT_EQ(run.driveAccounts.value(uid), u"ada.drive@example.org"_s);
}

TEST_F(AuthControllerTest, AnAppleAccountProvesItselfWithAppleBeforeDeletion) {
  AppRun run(options_, secrets_, browser_);
  browser_.email = u"ada@example.org"_s;
  ASSERT_EQ(await(run.auth->signInWithApple()), SignInOutcome::succeeded);
  EXPECT_EQ(await(run.auth->proveBeforeDelete()), std::nullopt);
  // Another Apple ID proves nothing about this account.
  browser_.email = u"bo@example.org"_s;
  EXPECT_EQ(await(run.auth->proveBeforeDelete()), L::of().awSignInFailed());
  browser_.extraFields.addQueryItem(u"cancel"_s, u"1"_s);
  EXPECT_EQ(await(run.auth->proveBeforeDelete()), L::of().awAppleDeleteCancelled());
  EXPECT_FALSE(run.auth->busy());
}

// Apple's page does not vouch for the e-mail, which a Google account of the emulator holds.
class WaitingLinkTest : public AuthControllerTest {
 protected:
  void refuseApple(AppRun& run) {
    browser_.email = u"grace@example.org"_s;
    browser_.extraFields = QUrlQuery(u"unverified=1"_s);
    ASSERT_EQ(await(run.auth->signInWithApple()), SignInOutcome::needsOtherProvider);
    browser_.extraFields = QUrlQuery();
    EXPECT_FALSE(run.auth->signedIn());
    ASSERT_TRUE(run.auth->pendingLink());
    EXPECT_EQ(run.auth->pendingLink()->provider, SignInProvider::google);
  }
  QString googleAccount(AppRun& run) {
    browser_.email = u"grace@example.org"_s;
    EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
    const QString uid = run.auth->uid();
    EXPECT_TRUE(await(run.auth->signOut()));
    return uid;
  }
};

TEST_F(WaitingLinkTest, TheRefusedAppleSignInIsAddedWhenGoogleSignsIn) {
  AppRun run(options_, secrets_, browser_);
  const QString uid = googleAccount(run);
  refuseApple(run);
  EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::linked);
  EXPECT_EQ(run.auth->uid(), uid);
  EXPECT_EQ(run.auth->providers(), (QList<SignInProvider>{SignInProvider::google, SignInProvider::apple}));
  EXPECT_FALSE(run.auth->pendingLink());
}

TEST_F(WaitingLinkTest, ADroppedOrOldWaitingLinkLinksNothing) {
  AppRun run(options_, secrets_, browser_);
  googleAccount(run);
  refuseApple(run);
  run.auth->dropPendingLink();
  EXPECT_FALSE(run.auth->pendingLink());
  EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  EXPECT_EQ(run.auth->providers(), QList<SignInProvider>{SignInProvider::google});
  ASSERT_TRUE(await(run.auth->signOut()));

  refuseApple(run);
  run.now += AuthController::kPendingLinkMs;
  EXPECT_TRUE(run.auth->pendingLink());
  run.now += 1;
  EXPECT_FALSE(run.auth->pendingLink());
  EXPECT_EQ(await(run.auth->signInWithGoogle()), SignInOutcome::succeeded);
  EXPECT_EQ(run.auth->providers(), QList<SignInProvider>{SignInProvider::google});
}

}  // namespace
}  // namespace pylo
