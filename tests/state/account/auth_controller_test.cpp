#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include "core/secrets/secret_store.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/cloud_fixture.h"
#include "data/cloud/google_desktop_auth.h"
#include "data/cloud/identity_rest.h"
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
    google = std::make_unique<GoogleDesktopAuth>(options.google, network, secrets, std::move(hooks));
    Completion<bool> ready;
    ready.complete(cloudStarted);
    auth = std::make_unique<AuthController>(AuthController::Ports{
        ready, [this] { return &client; }, [this] { return google.get(); }, &secrets, nullptr});
    await([](Done ready) -> QCoro::Task<> { co_await ready; }(auth->ready()));
  }

  QNetworkAccessManager network;
  CloudClient client;
  IdentityRest& cloud;
  std::unique_ptr<GoogleDesktopAuth> google;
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

}  // namespace
}  // namespace pylo
